<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CoreWords</name>
    <message>
        <source>no dates</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>marked living by an !ALIVE note</source>
        <translation>durch eine !ALIVE-Notiz als lebend markiert</translation>
    </message>
    <message>
        <source>marked living in the InWeb field</source>
        <translation>im InWeb-Feld als lebend markiert</translation>
    </message>
    <message>
        <source>died </source>
        <translation>gestorben </translation>
    </message>
    <message>
        <source>born </source>
        <translation>geboren </translation>
    </message>
    <message>
        <source>married or divorced </source>
        <translation>verheiratet oder geschieden </translation>
    </message>
    <message>
        <source>may be living</source>
        <translation>lebt vielleicht</translation>
    </message>
    <message>
        <source>moved by hand</source>
        <translation>von Hand verschoben</translation>
    </message>
    <message>
        <source>an unclear birth date, </source>
        <translation>ein unklares Geburtsdatum, </translation>
    </message>
    <message>
        <source>an unclear christening date, </source>
        <translation>ein unklares Taufdatum, </translation>
    </message>
    <message>
        <source>a christening date </source>
        <translation>ein Taufdatum </translation>
    </message>
    <message>
        <source>a birth date </source>
        <translation>ein Geburtsdatum </translation>
    </message>
    <message>
        <source>a marriage or divorce dated </source>
        <translation>eine Heirat oder Scheidung mit Datum </translation>
    </message>
    <message>
        <source> (family </source>
        <translation> (Familie </translation>
    </message>
    <message>
        <source>an estimated birth in %1 or later</source>
        <translation>eine geschätzte Geburt %1 oder später</translation>
    </message>
    <message>
        <source>a child</source>
        <translation>ein Kind</translation>
    </message>
    <message>
        <source>a living spouse</source>
        <translation>ein lebender Ehepartner</translation>
    </message>
    <message>
        <source>a spouse</source>
        <translation>ein Ehepartner</translation>
    </message>
    <message>
        <source>a parent</source>
        <translation>ein Elternteil</translation>
    </message>
    <message>
        <source>a brother or sister</source>
        <translation>ein Bruder oder eine Schwester</translation>
    </message>
    <message>
        <source> born %1</source>
        <translation> geb. %1</translation>
    </message>
    <message>
        <source> born %1 or later</source>
        <translation> geb. %1 oder später</translation>
    </message>
    <message>
        <source> who may be living</source>
        <translation> (vielleicht lebend)</translation>
    </message>
    <message>
        <source>a privacy restriction</source>
        <translation>ein Sperrvermerk zum Schutz der Privatsphäre</translation>
    </message>
    <message>
        <source>a name already withheld: </source>
        <translation>ein bereits verborgener Name: </translation>
    </message>
    <message>
        <source>an adoption dated </source>
        <translation>eine Adoption mit Datum </translation>
    </message>
    <message>
        <source>a baptism dated </source>
        <translation>eine Taufe mit Datum </translation>
    </message>
    <message>
        <source>a bar mitzvah dated </source>
        <translation>eine Bar Mitzwa mit Datum </translation>
    </message>
    <message>
        <source>a bat mitzvah dated </source>
        <translation>eine Bat Mitzwa mit Datum </translation>
    </message>
    <message>
        <source>a blessing dated </source>
        <translation>eine Segnung mit Datum </translation>
    </message>
    <message>
        <source>a caste dated </source>
        <translation>eine Kaste mit Datum </translation>
    </message>
    <message>
        <source>a census dated </source>
        <translation>eine Volkszählung mit Datum </translation>
    </message>
    <message>
        <source>an adult christening dated </source>
        <translation>eine Erwachsenentaufe mit Datum </translation>
    </message>
    <message>
        <source>a confirmation dated </source>
        <translation>eine Konfirmation mit Datum </translation>
    </message>
    <message>
        <source>a description dated </source>
        <translation>eine Beschreibung mit Datum </translation>
    </message>
    <message>
        <source>an education dated </source>
        <translation>eine Ausbildung mit Datum </translation>
    </message>
    <message>
        <source>an emigration dated </source>
        <translation>eine Auswanderung mit Datum </translation>
    </message>
    <message>
        <source>an event dated </source>
        <translation>ein Ereignis mit Datum </translation>
    </message>
    <message>
        <source>a fact dated </source>
        <translation>eine Angabe mit Datum </translation>
    </message>
    <message>
        <source>a first communion dated </source>
        <translation>eine Erstkommunion mit Datum </translation>
    </message>
    <message>
        <source>a graduation dated </source>
        <translation>ein Abschluss mit Datum </translation>
    </message>
    <message>
        <source>an identity number dated </source>
        <translation>eine Ausweisnummer mit Datum </translation>
    </message>
    <message>
        <source>an immigration dated </source>
        <translation>eine Einwanderung mit Datum </translation>
    </message>
    <message>
        <source>a nationality dated </source>
        <translation>eine Staatsangehörigkeit mit Datum </translation>
    </message>
    <message>
        <source>a naturalisation dated </source>
        <translation>eine Einbürgerung mit Datum </translation>
    </message>
    <message>
        <source>a count of children dated </source>
        <translation>eine Kinderzahl mit Datum </translation>
    </message>
    <message>
        <source>a count of marriages dated </source>
        <translation>eine Zahl der Ehen mit Datum </translation>
    </message>
    <message>
        <source>an occupation dated </source>
        <translation>ein Beruf mit Datum </translation>
    </message>
    <message>
        <source>an ordination dated </source>
        <translation>eine Weihe mit Datum </translation>
    </message>
    <message>
        <source>a probate dated </source>
        <translation>eine Testamentseröffnung mit Datum </translation>
    </message>
    <message>
        <source>a property dated </source>
        <translation>ein Besitz mit Datum </translation>
    </message>
    <message>
        <source>a religion dated </source>
        <translation>eine Religion mit Datum </translation>
    </message>
    <message>
        <source>a residence dated </source>
        <translation>ein Wohnort mit Datum </translation>
    </message>
    <message>
        <source>a retirement dated </source>
        <translation>ein Ruhestand mit Datum </translation>
    </message>
    <message>
        <source>a social security number dated </source>
        <translation>eine Sozialversicherungsnummer mit Datum </translation>
    </message>
    <message>
        <source>a title dated </source>
        <translation>ein Titel mit Datum </translation>
    </message>
    <message>
        <source>a will dated </source>
        <translation>ein Testament mit Datum </translation>
    </message>
    <message>
        <source>an entry dated </source>
        <translation>ein Eintrag mit Datum </translation>
    </message>
    <message>
        <source>Analysing</source>
        <translation>Analyse läuft</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Datei wird geschrieben</translation>
    </message>
    <message>
        <source>Finding names in notes</source>
        <translation>Namen in Notizen werden gesucht</translation>
    </message>
    <message>
        <source>Finding what goes with the living</source>
        <translation>Zugehöriges der Lebenden wird gesucht</translation>
    </message>
    <message>
        <source>Listing the people</source>
        <translation>Personen werden aufgelistet</translation>
    </message>
    <message>
        <source>Looking for living people named in notes</source>
        <translation>Lebende Personen in Notizen werden gesucht</translation>
    </message>
</context>
<context>
    <name>Kinshade</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 (%2): </source>
        <translation>%1 (%2): </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>changed %1</source>
        <translation>geändert %1</translation>
    </message>
    <message>
        <source>Kinshade Help</source>
        <translation>Kinshade-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Kinshade Help - %1</source>
        <translation>Kinshade-Hilfe - %1</translation>
    </message>
    <message>
        <source>An old version of the input-file exists<byte value="xd"/>To replace your choice with the old version click button [Yes]<byte value="xd"/>To remove the old version click button [No]</source>
        <translation>Es gibt eine alte Version der Eingabedatei<byte value="xd"/>Um Ihre Auswahl durch die alte Version zu ersetzen, klicken Sie auf [Ja]<byte value="xd"/>Um die alte Version zu entfernen, klicken Sie auf [Nein]</translation>
    </message>
    <message>
        <source>No file manager could be started to open the folder<byte value="xd"/>%1<byte value="xd"/>Open it yourself: the file to share is there.</source>
        <translation>Es konnte keine Dateiverwaltung gestartet werden, um den Ordner zu öffnen<byte value="xd"/>%1<byte value="xd"/>Öffnen Sie ihn selbst: Dort liegt die Datei zum Weitergeben.</translation>
    </message>
    <message>
        <source>No trash is available for %1. Delete it for good?</source>
        <translation>Für %1 ist kein Papierkorb verfügbar. Endgültig löschen?</translation>
    </message>
    <message>
        <source>Living entry for %1 not found</source>
        <translation>Eintrag der lebenden Person %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Close without writing the file?<byte value="xd"/>The moves you made between the lists are written nowhere yet: closing loses them, and the people you moved into the living list would be judged by the rules alone next time.<byte value="xd"/>Yes closes and loses the moves; No goes back to the review.</source>
        <translation>Schließen, ohne die Datei zu schreiben?<byte value="xd"/>Ihre Verschiebungen zwischen den Listen sind noch nirgends gespeichert: Beim Schließen gehen sie verloren, und die Personen, die Sie in die Liste der Lebenden verschoben haben, würden beim nächsten Mal allein nach den Regeln beurteilt.<byte value="xd"/>Ja schließt und verwirft die Verschiebungen; Nein kehrt zur Überprüfung zurück.</translation>
    </message>
    <message>
        <source>Your moves from the last review were made again, except for these people, who are no longer in the file:</source>
        <translation>Ihre Verschiebungen aus der letzten Überprüfung wurden erneut vorgenommen, außer für diese Personen, die nicht mehr in der Datei stehen:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>&amp;Move all who may be living</source>
        <translation>&amp;Alle vielleicht Lebenden verschieben</translation>
    </message>
    <message>
        <source>Moves everyone published here who shows a sign of being alive into the living list, then shows this summary again.</source>
        <translation>Verschiebt alle hier Veröffentlichten, die ein Lebenszeichen zeigen, in die Liste der Lebenden und zeigt diese Übersicht dann erneut.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ready to write the version of %1 to share.</source>
        <translation>Bereit, die Version von %1 zum Weitergeben zu schreiben.</translation>
    </message>
    <message>
        <source>Of those, 1 may be living: a sign of being alive that the rules do not count. &quot;Move all who may be living&quot; withholds them too.</source>
        <translation>Davon lebt 1 vielleicht: ein Lebenszeichen, das die Regeln nicht berücksichtigen. „Alle vielleicht Lebenden verschieben“ hält auch sie zurück.</translation>
    </message>
    <message>
        <source>Of those, %1 may be living: signs of being alive that the rules do not count. &quot;Move all who may be living&quot; withholds them too.</source>
        <translation>Davon leben %1 vielleicht: Lebenszeichen, die die Regeln nicht berücksichtigen. „Alle vielleicht Lebenden verschieben“ hält auch sie zurück.</translation>
    </message>
    <message>
        <source>Notes, sources and media that only living people refer to will be left out.</source>
        <translation>Notizen, Quellen und Medien, auf die nur Lebende verweisen, werden weggelassen.</translation>
    </message>
    <message>
        <source>The original will be kept beside it as %1.</source>
        <translation>Das Original wird daneben als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The file to share is</source>
        <translation>Die Datei zum Weitergeben ist</translation>
    </message>
    <message>
        <source>Your original is</source>
        <translation>Ihr Original ist</translation>
    </message>
    <message>
        <source>Records removed (the living, and families of the living only): </source>
        <translation>Entfernte Datensätze (die Lebenden und Familien nur aus Lebenden): </translation>
    </message>
    <message>
        <source>Living people masked: </source>
        <translation>Maskierte lebende Personen: </translation>
    </message>
    <message>
        <source>Notes, sources and media left out: </source>
        <translation>Weggelassene Notizen, Quellen und Medien: </translation>
    </message>
    <message>
        <source>Years from %1 to %2</source>
        <translation>Jahre von %1 bis %2</translation>
    </message>
    <message>
        <source>Select a person to see why they are in their list and how the output will hold them.</source>
        <translation>Wählen Sie eine Person, um zu sehen, warum sie in ihrer Liste steht und wie die Ausgabe sie enthält.</translation>
    </message>
    <message>
        <source>In the living list: </source>
        <translation>In der Liste der Lebenden: </translation>
    </message>
    <message>
        <source>In the other list: </source>
        <translation>In der anderen Liste: </translation>
    </message>
    <message>
        <source>Born </source>
        <translation>Geboren </translation>
    </message>
    <message>
        <source>Died </source>
        <translation>Gestorben </translation>
    </message>
    <message>
        <source>Married or divorced </source>
        <translation>Verheiratet oder geschieden </translation>
    </message>
    <message>
        <source>&lt;p&gt;May be living:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;Lebt vielleicht:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Named in published notes: </source>
        <translation>&lt;p&gt;Genannt in veröffentlichten Notizen: </translation>
    </message>
    <message>
        <source>&lt;p&gt;In the output: </source>
        <translation>&lt;p&gt;In der Ausgabe: </translation>
    </message>
    <message>
        <source>reading the file…</source>
        <translation>Datei wird gelesen …</translation>
    </message>
    <message>
        <source>cannot be shown: </source>
        <translation>kann nicht angezeigt werden: </translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>Anyone born or christened in this year or later, with no known death, counts as living.</source>
        <translation>Wer in diesem Jahr oder später geboren oder getauft wurde und keinen bekannten Tod hat, gilt als lebend.</translation>
    </message>
    <message>
        <source>Anyone married or divorced in this year or later, with no known death, counts as living.</source>
        <translation>Wer in diesem Jahr oder später geheiratet hat oder geschieden wurde und keinen bekannten Tod hat, gilt als lebend.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>B&amp;rowse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>GEDCOM File</source>
        <translation>GEDCOM-Datei</translation>
    </message>
    <message>
        <source>Determining Living Individuals</source>
        <translation>Lebende Personen ermitteln</translation>
    </message>
    <message>
        <source>Threshold Years </source>
        <translation>Schwellenjahre </translation>
    </message>
    <message>
        <source>Bir&amp;th/Christening</source>
        <translation>&amp;Geburt/Taufe</translation>
    </message>
    <message>
        <source>&amp;Marriage/Divorce</source>
        <translation>Hei&amp;rat/Scheidung</translation>
    </message>
    <message>
        <source>Treat &amp;Undated Records as Living</source>
        <translation>Datensätze &amp;ohne Datum als lebend behandeln</translation>
    </message>
    <message>
        <source>Treat people who may be &amp;living as living</source>
        <translation>Vielleicht Lebende als &amp;lebend behandeln</translation>
    </message>
    <message>
        <source>A &amp;death or burial record without a date means the person has died</source>
        <translation>Ein &amp;Sterbe- oder Begräbniseintrag ohne Datum bedeutet, dass die Person gestorben ist</translation>
    </message>
    <message>
        <source>These options may override selection by Dates</source>
        <translation>Diese Optionen können die Auswahl nach Daten übersteuern</translation>
    </message>
    <message>
        <source>Observe !ALIVE fla&amp;g</source>
        <translation>!ALIVE-&amp;Markierung beachten</translation>
    </message>
    <message>
        <source>Observe In&amp;Web Field (Quillory)</source>
        <translation>&amp;InWeb-Feld beachten (Quillory)</translation>
    </message>
    <message>
        <source>Treatment of Living Records</source>
        <translation>Behandlung lebender Personen</translation>
    </message>
    <message>
        <source>&amp;Keep </source>
        <translation>Behal&amp;ten </translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>L&amp;eave as is</source>
        <translation>&amp;Unverändert lassen</translation>
    </message>
    <message>
        <source>&amp;Initials only</source>
        <translation>&amp;Nur Initialen</translation>
    </message>
    <message>
        <source>&amp;Change to &apos;Living&apos;</source>
        <translation>Durch „Living“ &amp;ersetzen</translation>
    </message>
    <message>
        <source>&amp;Also remove notes, sources and media that only living people refer to</source>
        <translation>&amp;Auch Notizen, Quellen und Medien entfernen, auf die nur Lebende verweisen</translation>
    </message>
    <message>
        <source>Write living &amp;people&apos;s names in notes the way their names are written</source>
        <translation>Namen lebender &amp;Personen in Notizen so schreiben wie ihre eigenen Namen</translation>
    </message>
    <message>
        <source>Choose the GEDCOM file to prepare for sharing.</source>
        <translation>Wählen Sie die GEDCOM-Datei, die zum Weitergeben vorbereitet werden soll.</translation>
    </message>
    <message>
        <source>Counts as living everyone with no birth, christening, marriage or divorce date and no known death.</source>
        <translation>Zählt alle ohne Geburts-, Tauf-, Heirats- oder Scheidungsdatum und ohne bekannten Tod zu den Lebenden.</translation>
    </message>
    <message>
        <source>Counts as living everyone whom the rules would publish but who shows a sign of being alive.</source>
        <translation>Zählt alle zu den Lebenden, die nach den Regeln veröffentlicht würden, aber ein Lebenszeichen zeigen.</translation>
    </message>
    <message>
        <source>Counts as dead everyone with a death, burial or cremation record, even one without a date (as &quot;1 DEAT Y&quot; says that the person has died).</source>
        <translation>Zählt alle mit einem Sterbe-, Begräbnis- oder Einäscherungseintrag zu den Verstorbenen, auch wenn er kein Datum hat (so wie „1 DEAT Y“ sagt, dass die Person gestorben ist).</translation>
    </message>
    <message>
        <source>Counts as living everyone with a note that begins with !ALIVE, whatever the dates say.</source>
        <translation>Zählt alle mit einer Notiz, die mit !ALIVE beginnt, zu den Lebenden, was auch immer die Daten sagen.</translation>
    </message>
    <message>
        <source>Counts as living everyone whose INWE field holds the letter N (not for the web).</source>
        <translation>Zählt alle zu den Lebenden, deren INWE-Feld den Buchstaben N enthält (nicht für das Web).</translation>
    </message>
    <message>
        <source>Ticked, the living stay in the file with their details withheld; not ticked, they are removed with every pointer to them.</source>
        <translation>Angekreuzt bleiben die Lebenden mit zurückgehaltenen Details in der Datei; nicht angekreuzt werden sie mit allen Verweisen auf sie entfernt.</translation>
    </message>
    <message>
        <source>A living person&apos;s name stays as it is.</source>
        <translation>Der Name einer lebenden Person bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Each word of a living person&apos;s name is cut to its first letter: John Henry /Smith/ becomes J H /S/.</source>
        <translation>Jedes Wort im Namen einer lebenden Person wird auf seinen ersten Buchstaben gekürzt: John Henry /Smith/ wird zu J H /S/.</translation>
    </message>
    <message>
        <source>A living person&apos;s name becomes &quot;Living - details withheld&quot;.</source>
        <translation>Der Name einer lebenden Person wird zu „Living - details withheld“.</translation>
    </message>
    <message>
        <source>Leaves out of the output every note, source and media record that only living people refer to.</source>
        <translation>Lässt in der Ausgabe jede Notiz, Quelle und jedes Medium weg, auf die nur Lebende verweisen.</translation>
    </message>
    <message>
        <source>Where a published note names a living person by given names and surname, the name is written as the person&apos;s own name is: as initials, or as &quot;Living&quot; (always so when the living are removed). Names left as they are stay as they are.</source>
        <translation>Nennt eine veröffentlichte Notiz eine lebende Person mit Vor- und Nachnamen, wird der Name so geschrieben wie der eigene Name der Person: als Initialen oder als „Living“ (immer so, wenn die Lebenden entfernt werden). Unverändert gelassene Namen bleiben unverändert.</translation>
    </message>
    <message>
        <source>Choose File to Process</source>
        <translation>Zu bearbeitende Datei wählen</translation>
    </message>
    <message>
        <source>GEDCOM files (*.ged)</source>
        <translation>GEDCOM-Dateien (*.ged)</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>Ihre Auswahl</translation>
    </message>
    <message>
        <source>the old version</source>
        <translation>die alte Version</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>, %1 may be living</source>
        <translation>, %1 leben vielleicht</translation>
    </message>
    <message>
        <source>Search by name or identifier</source>
        <translation>Nach Name oder Kennung suchen</translation>
    </message>
    <message>
        <source>Living Individuals</source>
        <translation>Lebende Personen</translation>
    </message>
    <message>
        <source>Other Individuals</source>
        <translation>Andere Personen</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last move (Ctrl+Z)</source>
        <translation>Die letzte Verschiebung zurücknehmen (Strg+Z)</translation>
    </message>
    <message>
        <source>Move all who may be living</source>
        <translation>Alle vielleicht Lebenden verschieben</translation>
    </message>
    <message>
        <source>Names of living people in notes could not be looked for: </source>
        <translation>Namen lebender Personen in Notizen konnten nicht gesucht werden: </translation>
    </message>
    <message>
        <source>%1 (%2), living, is named in a published note: &quot;%3&quot; in %4.</source>
        <translation>%1 (%2), lebend, wird in einer veröffentlichten Notiz genannt: „%3“ in %4.</translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation> (Zeile %1)</translation>
    </message>
    <message>
        <source>may be living: </source>
        <translation>lebt vielleicht: </translation>
    </message>
    <message>
        <source>may be living: %1 and %2 more</source>
        <translation>lebt vielleicht: %1 und %2 weitere</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>Died</source>
        <translation>Gestorben</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>
May be living:</source>
        <translation>
Lebt vielleicht:</translation>
    </message>
    <message>
        <source>
Moved here by hand</source>
        <translation>
Von Hand hierher verschoben</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>%1 more warnings of the reader are not listed.</source>
        <translation>%1 weitere Warnungen beim Lesen sind nicht aufgeführt.</translation>
    </message>
    <message>
        <source>2 records have the identifier %1: the output treats them alike, so moving one moves both.</source>
        <translation>2 Datensätze haben die Kennung %1: Die Ausgabe behandelt sie gleich, wer einen verschiebt, verschiebt also beide.</translation>
    </message>
    <message>
        <source>%1 records have the identifier %2: the output treats them alike, so moving one moves them all.</source>
        <translation>%1 Datensätze haben die Kennung %2: Die Ausgabe behandelt sie gleich, wer einen verschiebt, verschiebt also alle.</translation>
    </message>
    <message>
        <source>Warnings (%1)</source>
        <translation>Warnungen (%1)</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Keine Warnungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Save as…</source>
        <translation>&amp;Speichern unter …</translation>
    </message>
    <message>
        <source>Writes the version to share to another file and leaves this one as it is.</source>
        <translation>Schreibt die Version zum Weitergeben in eine andere Datei und lässt diese unverändert.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>Save Shared Copy As</source>
        <translation>Kopie zum Weitergeben speichern unter</translation>
    </message>
    <message>
        <source>-shared.ged</source>
        <translation>-weitergeben.ged</translation>
    </message>
    <message>
        <source>The version to share is in %1.<byte value="xd"/>Your original, whole, is %2.</source>
        <translation>Die Version zum Weitergeben liegt in %1.<byte value="xd"/>Ihr vollständiges Original ist %2.</translation>
    </message>
    <message>
        <source>1 living person will be removed, with every pointer to them.</source>
        <translation>1 lebende Person wird entfernt, mit allen Verweisen auf sie.</translation>
    </message>
    <message>
        <source>%1 living people will be removed, with every pointer to them.</source>
        <translation>%1 lebende Personen werden entfernt, mit allen Verweisen auf sie.</translation>
    </message>
    <message>
        <source>1 living person will be masked: details withheld.</source>
        <translation>1 lebende Person wird maskiert: Details werden zurückgehalten.</translation>
    </message>
    <message>
        <source>%1 living people will be masked: details withheld.</source>
        <translation>%1 lebende Personen werden maskiert: Details werden zurückgehalten.</translation>
    </message>
    <message>
        <source>1 person will be published in full.</source>
        <translation>1 Person wird vollständig veröffentlicht.</translation>
    </message>
    <message>
        <source>%1 people will be published in full.</source>
        <translation>%1 Personen werden vollständig veröffentlicht.</translation>
    </message>
    <message>
        <source>This includes your moves between the lists: 1 person moved.</source>
        <translation>Darin enthalten sind Ihre Verschiebungen zwischen den Listen: 1 Person verschoben.</translation>
    </message>
    <message>
        <source>This includes your moves between the lists: %1 people moved.</source>
        <translation>Darin enthalten sind Ihre Verschiebungen zwischen den Listen: %1 Personen verschoben.</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>%1 (line %2, split between lines)</source>
        <translation>%1 (Zeile %2, über zwei Zeilen geteilt)</translation>
    </message>
    <message>
        <source>son</source>
        <translation>Sohn</translation>
    </message>
    <message>
        <source>daughter</source>
        <translation>Tochter</translation>
    </message>
    <message>
        <source>child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>grandson</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>granddaughter</source>
        <translation>Enkelin</translation>
    </message>
    <message>
        <source>grandchild</source>
        <translation>Enkelkind</translation>
    </message>
    <message>
        <source>great-grandson</source>
        <translation>Urenkel</translation>
    </message>
    <message>
        <source>great-granddaughter</source>
        <translation>Urenkelin</translation>
    </message>
    <message>
        <source>great-grandchild</source>
        <translation>Urenkelkind</translation>
    </message>
    <message>
        <source>husband</source>
        <translation>Ehemann</translation>
    </message>
    <message>
        <source>wife</source>
        <translation>Ehefrau</translation>
    </message>
    <message>
        <source>spouse</source>
        <translation>Ehepartner</translation>
    </message>
    <message>
        <source>brother</source>
        <translation>Bruder</translation>
    </message>
    <message>
        <source>sister</source>
        <translation>Schwester</translation>
    </message>
    <message>
        <source>sibling</source>
        <translation>Geschwister</translation>
    </message>
    <message>
        <source>born %1</source>
        <translation>geboren %1</translation>
    </message>
    <message>
        <source>married %1</source>
        <translation>verheiratet %1</translation>
    </message>
    <message>
        <source>a couple</source>
        <translation>einem Paar</translation>
    </message>
    <message>
        <source>... of %1</source>
        <translation>… von %1</translation>
    </message>
    <message>
        <source>descendant in generation %1 of %2</source>
        <translation>Nachkomme in %1. Generation von %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>kinship: grandson of I3</comment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
