<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CoreWords</name>
    <message>
        <source>no dates</source>
        <translation>aucune date</translation>
    </message>
    <message>
        <source>marked living by an !ALIVE note</source>
        <translation>marqué(e) vivant(e) par une note !ALIVE</translation>
    </message>
    <message>
        <source>marked living in the InWeb field</source>
        <translation>marqué(e) vivant(e) dans le champ InWeb</translation>
    </message>
    <message>
        <source>died </source>
        <translation>décédé(e) </translation>
    </message>
    <message>
        <source>born </source>
        <translation>né(e) </translation>
    </message>
    <message>
        <source>married or divorced </source>
        <translation>marié(e) ou divorcé(e) </translation>
    </message>
    <message>
        <source>may be living</source>
        <translation>peut-être en vie</translation>
    </message>
    <message>
        <source>moved by hand</source>
        <translation>déplacé(e) à la main</translation>
    </message>
    <message>
        <source>an unclear birth date, </source>
        <translation>une date de naissance peu claire, </translation>
    </message>
    <message>
        <source>an unclear christening date, </source>
        <translation>une date de baptême peu claire, </translation>
    </message>
    <message>
        <source>a christening date </source>
        <translation>une date de baptême </translation>
    </message>
    <message>
        <source>a birth date </source>
        <translation>une date de naissance </translation>
    </message>
    <message>
        <source>a marriage or divorce dated </source>
        <translation>un mariage ou divorce, date : </translation>
    </message>
    <message>
        <source> (family </source>
        <translation> (famille </translation>
    </message>
    <message>
        <source>an estimated birth in %1 or later</source>
        <translation>une naissance estimée en %1 ou après</translation>
    </message>
    <message>
        <source>a child</source>
        <translation>un enfant</translation>
    </message>
    <message>
        <source>a living spouse</source>
        <translation>un conjoint en vie</translation>
    </message>
    <message>
        <source>a spouse</source>
        <translation>un conjoint</translation>
    </message>
    <message>
        <source>a parent</source>
        <translation>un parent</translation>
    </message>
    <message>
        <source>a brother or sister</source>
        <translation>un frère ou une sœur</translation>
    </message>
    <message>
        <source> born %1</source>
        <translation> né(e) en %1</translation>
    </message>
    <message>
        <source> born %1 or later</source>
        <translation> né(e) en %1 ou après</translation>
    </message>
    <message>
        <source> who may be living</source>
        <translation> (peut-être en vie)</translation>
    </message>
    <message>
        <source>a privacy restriction</source>
        <translation>une restriction de confidentialité</translation>
    </message>
    <message>
        <source>a name already withheld: </source>
        <translation>un nom déjà masqué : </translation>
    </message>
    <message>
        <source>an adoption dated </source>
        <translation>une adoption, date : </translation>
    </message>
    <message>
        <source>a baptism dated </source>
        <translation>un baptême, date : </translation>
    </message>
    <message>
        <source>a bar mitzvah dated </source>
        <translation>une bar-mitsva, date : </translation>
    </message>
    <message>
        <source>a bat mitzvah dated </source>
        <translation>une bat-mitsva, date : </translation>
    </message>
    <message>
        <source>a blessing dated </source>
        <translation>une bénédiction, date : </translation>
    </message>
    <message>
        <source>a caste dated </source>
        <translation>une caste, date : </translation>
    </message>
    <message>
        <source>a census dated </source>
        <translation>un recensement, date : </translation>
    </message>
    <message>
        <source>an adult christening dated </source>
        <translation>un baptême d’adulte, date : </translation>
    </message>
    <message>
        <source>a confirmation dated </source>
        <translation>une confirmation, date : </translation>
    </message>
    <message>
        <source>a description dated </source>
        <translation>une description, date : </translation>
    </message>
    <message>
        <source>an education dated </source>
        <translation>une formation, date : </translation>
    </message>
    <message>
        <source>an emigration dated </source>
        <translation>une émigration, date : </translation>
    </message>
    <message>
        <source>an event dated </source>
        <translation>un événement, date : </translation>
    </message>
    <message>
        <source>a fact dated </source>
        <translation>un fait, date : </translation>
    </message>
    <message>
        <source>a first communion dated </source>
        <translation>une première communion, date : </translation>
    </message>
    <message>
        <source>a graduation dated </source>
        <translation>un diplôme, date : </translation>
    </message>
    <message>
        <source>an identity number dated </source>
        <translation>un numéro d’identité, date : </translation>
    </message>
    <message>
        <source>an immigration dated </source>
        <translation>une immigration, date : </translation>
    </message>
    <message>
        <source>a nationality dated </source>
        <translation>une nationalité, date : </translation>
    </message>
    <message>
        <source>a naturalisation dated </source>
        <translation>une naturalisation, date : </translation>
    </message>
    <message>
        <source>a count of children dated </source>
        <translation>un nombre d’enfants, date : </translation>
    </message>
    <message>
        <source>a count of marriages dated </source>
        <translation>un nombre de mariages, date : </translation>
    </message>
    <message>
        <source>an occupation dated </source>
        <translation>une profession, date : </translation>
    </message>
    <message>
        <source>an ordination dated </source>
        <translation>une ordination, date : </translation>
    </message>
    <message>
        <source>a probate dated </source>
        <translation>une homologation de testament, date : </translation>
    </message>
    <message>
        <source>a property dated </source>
        <translation>une propriété, date : </translation>
    </message>
    <message>
        <source>a religion dated </source>
        <translation>une religion, date : </translation>
    </message>
    <message>
        <source>a residence dated </source>
        <translation>une résidence, date : </translation>
    </message>
    <message>
        <source>a retirement dated </source>
        <translation>une retraite, date : </translation>
    </message>
    <message>
        <source>a social security number dated </source>
        <translation>un numéro de sécurité sociale, date : </translation>
    </message>
    <message>
        <source>a title dated </source>
        <translation>un titre, date : </translation>
    </message>
    <message>
        <source>a will dated </source>
        <translation>un testament, date : </translation>
    </message>
    <message>
        <source>an entry dated </source>
        <translation>une entrée, date : </translation>
    </message>
    <message>
        <source>Analysing</source>
        <translation>Analyse en cours</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture du fichier</translation>
    </message>
    <message>
        <source>Finding names in notes</source>
        <translation>Recherche des noms dans les notes</translation>
    </message>
    <message>
        <source>Finding what goes with the living</source>
        <translation>Recherche de ce qui se rattache aux vivants</translation>
    </message>
    <message>
        <source>Listing the people</source>
        <translation>Liste des personnes</translation>
    </message>
    <message>
        <source>Looking for living people named in notes</source>
        <translation>Recherche des personnes vivantes nommées dans les notes</translation>
    </message>
</context>
<context>
    <name>Kinshade</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 (%2): </source>
        <translation>%1 (%2) : </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>changed %1</source>
        <translation>modifié le %1</translation>
    </message>
    <message>
        <source>Kinshade Help</source>
        <translation>Aide de Kinshade</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Kinshade Help - %1</source>
        <translation>Aide de Kinshade - %1</translation>
    </message>
    <message>
        <source>An old version of the input-file exists<byte value="xd"/>To replace your choice with the old version click button [Yes]<byte value="xd"/>To remove the old version click button [No]</source>
        <translation>Une ancienne version du fichier d’entrée existe<byte value="xd"/>Pour remplacer votre choix par l’ancienne version, cliquez sur [Oui]<byte value="xd"/>Pour supprimer l’ancienne version, cliquez sur [Non]</translation>
    </message>
    <message>
        <source>No file manager could be started to open the folder<byte value="xd"/>%1<byte value="xd"/>Open it yourself: the file to share is there.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu être lancé pour ouvrir le dossier<byte value="xd"/>%1<byte value="xd"/>Ouvrez-le vous-même : le fichier à partager s’y trouve.</translation>
    </message>
    <message>
        <source>No trash is available for %1. Delete it for good?</source>
        <translation>Aucune corbeille n’est disponible pour %1. Le supprimer définitivement ?</translation>
    </message>
    <message>
        <source>Living entry for %1 not found</source>
        <translation>Entrée de la personne vivante %1 introuvable</translation>
    </message>
    <message>
        <source>Close without writing the file?<byte value="xd"/>The moves you made between the lists are written nowhere yet: closing loses them, and the people you moved into the living list would be judged by the rules alone next time.<byte value="xd"/>Yes closes and loses the moves; No goes back to the review.</source>
        <translation>Fermer sans écrire le fichier ?<byte value="xd"/>Les déplacements que vous avez faits entre les listes ne sont encore enregistrés nulle part : fermer les perd, et les personnes que vous avez placées dans la liste des vivants seraient jugées la prochaine fois par les seules règles.<byte value="xd"/>Oui ferme et perd les déplacements ; Non revient à la vérification.</translation>
    </message>
    <message>
        <source>Your moves from the last review were made again, except for these people, who are no longer in the file:</source>
        <translation>Vos déplacements de la dernière vérification ont été refaits, sauf pour ces personnes, qui ne sont plus dans le fichier :</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Move all who may be living</source>
        <translation>&amp;Déplacer toutes les personnes peut-être en vie</translation>
    </message>
    <message>
        <source>Moves everyone published here who shows a sign of being alive into the living list, then shows this summary again.</source>
        <translation>Déplace dans la liste des vivants toutes les personnes publiées ici qui montrent un signe de vie, puis affiche de nouveau ce résumé.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ready to write the version of %1 to share.</source>
        <translation>Prêt à écrire la version de %1 à partager.</translation>
    </message>
    <message>
        <source>Of those, 1 may be living: a sign of being alive that the rules do not count. &quot;Move all who may be living&quot; withholds them too.</source>
        <translation>Parmi elles, 1 est peut-être en vie : un signe de vie que les règles ne comptent pas. « Déplacer toutes les personnes peut-être en vie » la retient aussi.</translation>
    </message>
    <message>
        <source>Of those, %1 may be living: signs of being alive that the rules do not count. &quot;Move all who may be living&quot; withholds them too.</source>
        <translation>Parmi elles, %1 sont peut-être en vie : des signes de vie que les règles ne comptent pas. « Déplacer toutes les personnes peut-être en vie » les retient aussi.</translation>
    </message>
    <message>
        <source>Notes, sources and media that only living people refer to will be left out.</source>
        <translation>Les notes, sources et médias auxquels seules des personnes vivantes renvoient seront omis.</translation>
    </message>
    <message>
        <source>The original will be kept beside it as %1.</source>
        <translation>L’original sera conservé à côté sous le nom %1.</translation>
    </message>
    <message>
        <source>The file to share is</source>
        <translation>Le fichier à partager est</translation>
    </message>
    <message>
        <source>Your original is</source>
        <translation>Votre original est</translation>
    </message>
    <message>
        <source>Records removed (the living, and families of the living only): </source>
        <translation>Fiches retirées (les vivants, et les familles de vivants seulement) : </translation>
    </message>
    <message>
        <source>Living people masked: </source>
        <translation>Personnes vivantes masquées : </translation>
    </message>
    <message>
        <source>Notes, sources and media left out: </source>
        <translation>Notes, sources et médias omis : </translation>
    </message>
    <message>
        <source>Years from %1 to %2</source>
        <translation>Années de %1 à %2</translation>
    </message>
    <message>
        <source>Select a person to see why they are in their list and how the output will hold them.</source>
        <translation>Choisissez une personne pour voir pourquoi elle est dans sa liste et comment le fichier produit la contiendra.</translation>
    </message>
    <message>
        <source>In the living list: </source>
        <translation>Dans la liste des vivants : </translation>
    </message>
    <message>
        <source>In the other list: </source>
        <translation>Dans l’autre liste : </translation>
    </message>
    <message>
        <source>Born </source>
        <translation>Naissance : </translation>
    </message>
    <message>
        <source>Died </source>
        <translation>Décès : </translation>
    </message>
    <message>
        <source>Married or divorced </source>
        <translation>Mariage ou divorce : </translation>
    </message>
    <message>
        <source>&lt;p&gt;May be living:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;Peut-être en vie :&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Named in published notes: </source>
        <translation>&lt;p&gt;Nommé(e) dans des notes publiées : </translation>
    </message>
    <message>
        <source>&lt;p&gt;In the output: </source>
        <translation>&lt;p&gt;Dans le fichier produit : </translation>
    </message>
    <message>
        <source>reading the file…</source>
        <translation>lecture du fichier…</translation>
    </message>
    <message>
        <source>cannot be shown: </source>
        <translation>affichage impossible : </translation>
    </message>
    <message>
        <source>removed</source>
        <translation>retiré(e)</translation>
    </message>
    <message>
        <source>Anyone born or christened in this year or later, with no known death, counts as living.</source>
        <translation>Toute personne née ou baptisée cette année-là ou plus tard, sans décès connu, est considérée comme vivante.</translation>
    </message>
    <message>
        <source>Anyone married or divorced in this year or later, with no known death, counts as living.</source>
        <translation>Toute personne mariée ou divorcée cette année-là ou plus tard, sans décès connu, est considérée comme vivante.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>B&amp;rowse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>GEDCOM File</source>
        <translation>Fichier GEDCOM</translation>
    </message>
    <message>
        <source>Determining Living Individuals</source>
        <translation>Déterminer les personnes vivantes</translation>
    </message>
    <message>
        <source>Threshold Years </source>
        <translation>Années seuils </translation>
    </message>
    <message>
        <source>Bir&amp;th/Christening</source>
        <translation>&amp;Naissance/baptême</translation>
    </message>
    <message>
        <source>&amp;Marriage/Divorce</source>
        <translation>&amp;Mariage/divorce</translation>
    </message>
    <message>
        <source>Treat &amp;Undated Records as Living</source>
        <translation>Considérer les fiches sans &amp;date comme vivantes</translation>
    </message>
    <message>
        <source>Treat people who may be &amp;living as living</source>
        <translation>Considérer les personnes peut-être en &amp;vie comme vivantes</translation>
    </message>
    <message>
        <source>A &amp;death or burial record without a date means the person has died</source>
        <translation>Un acte de décès ou d’&amp;inhumation sans date signifie que la personne est décédée</translation>
    </message>
    <message>
        <source>These options may override selection by Dates</source>
        <translation>Ces options peuvent l’emporter sur la sélection par les dates</translation>
    </message>
    <message>
        <source>Observe !ALIVE fla&amp;g</source>
        <translation>Respecter le marqueur !A&amp;LIVE</translation>
    </message>
    <message>
        <source>Observe In&amp;Web Field (Quillory)</source>
        <translation>Respecter le champ In&amp;Web (Quillory)</translation>
    </message>
    <message>
        <source>Treatment of Living Records</source>
        <translation>Traitement des personnes vivantes</translation>
    </message>
    <message>
        <source>&amp;Keep </source>
        <translation>&amp;Conserver </translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>L&amp;eave as is</source>
        <translation>Laisser &amp;tels quels</translation>
    </message>
    <message>
        <source>&amp;Initials only</source>
        <translation>Initiales &amp;uniquement</translation>
    </message>
    <message>
        <source>&amp;Change to &apos;Living&apos;</source>
        <translation>&amp;Remplacer par « Living »</translation>
    </message>
    <message>
        <source>&amp;Also remove notes, sources and media that only living people refer to</source>
        <translation>R&amp;etirer aussi les notes, sources et médias auxquels seules des personnes vivantes renvoient</translation>
    </message>
    <message>
        <source>Write living &amp;people&apos;s names in notes the way their names are written</source>
        <translation>Écrire les n&amp;oms des personnes vivantes dans les notes comme leurs propres noms</translation>
    </message>
    <message>
        <source>Choose the GEDCOM file to prepare for sharing.</source>
        <translation>Choisissez le fichier GEDCOM à préparer pour le partage.</translation>
    </message>
    <message>
        <source>Counts as living everyone with no birth, christening, marriage or divorce date and no known death.</source>
        <translation>Compte comme vivante toute personne sans date de naissance, de baptême, de mariage ou de divorce et sans décès connu.</translation>
    </message>
    <message>
        <source>Counts as living everyone whom the rules would publish but who shows a sign of being alive.</source>
        <translation>Compte comme vivante toute personne que les règles publieraient mais qui montre un signe de vie.</translation>
    </message>
    <message>
        <source>Counts as dead everyone with a death, burial or cremation record, even one without a date (as &quot;1 DEAT Y&quot; says that the person has died).</source>
        <translation>Compte comme décédée toute personne ayant un acte de décès, d’inhumation ou de crémation, même sans date (comme « 1 DEAT Y » dit que la personne est décédée).</translation>
    </message>
    <message>
        <source>Counts as living everyone with a note that begins with !ALIVE, whatever the dates say.</source>
        <translation>Compte comme vivante toute personne ayant une note qui commence par !ALIVE, quelles que soient les dates.</translation>
    </message>
    <message>
        <source>Counts as living everyone whose INWE field holds the letter N (not for the web).</source>
        <translation>Compte comme vivante toute personne dont le champ INWE contient la lettre N (pas pour le Web).</translation>
    </message>
    <message>
        <source>Ticked, the living stay in the file with their details withheld; not ticked, they are removed with every pointer to them.</source>
        <translation>Cochée, les vivants restent dans le fichier, leurs détails retenus ; non cochée, ils sont retirés avec tous les renvois vers eux.</translation>
    </message>
    <message>
        <source>A living person&apos;s name stays as it is.</source>
        <translation>Le nom d’une personne vivante reste tel quel.</translation>
    </message>
    <message>
        <source>Each word of a living person&apos;s name is cut to its first letter: John Henry /Smith/ becomes J H /S/.</source>
        <translation>Chaque mot du nom d’une personne vivante est réduit à sa première lettre : John Henry /Smith/ devient J H /S/.</translation>
    </message>
    <message>
        <source>A living person&apos;s name becomes &quot;Living - details withheld&quot;.</source>
        <translation>Le nom d’une personne vivante devient « Living - details withheld ».</translation>
    </message>
    <message>
        <source>Leaves out of the output every note, source and media record that only living people refer to.</source>
        <translation>Omet du fichier produit toute note, source ou média auxquels seules des personnes vivantes renvoient.</translation>
    </message>
    <message>
        <source>Where a published note names a living person by given names and surname, the name is written as the person&apos;s own name is: as initials, or as &quot;Living&quot; (always so when the living are removed). Names left as they are stay as they are.</source>
        <translation>Lorsqu’une note publiée nomme une personne vivante par ses prénoms et son nom, ce nom est écrit comme le nom de la personne elle-même : en initiales, ou « Living » (toujours ainsi quand les vivants sont retirés). Les noms laissés tels quels restent tels quels.</translation>
    </message>
    <message>
        <source>Choose File to Process</source>
        <translation>Choisir le fichier à traiter</translation>
    </message>
    <message>
        <source>GEDCOM files (*.ged)</source>
        <translation>Fichiers GEDCOM (*.ged)</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>votre choix</translation>
    </message>
    <message>
        <source>the old version</source>
        <translation>l’ancienne version</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>, %1 may be living</source>
        <translation>, %1 peut-être en vie</translation>
    </message>
    <message>
        <source>Search by name or identifier</source>
        <translation>Rechercher par nom ou identifiant</translation>
    </message>
    <message>
        <source>Living Individuals</source>
        <translation>Personnes vivantes</translation>
    </message>
    <message>
        <source>Other Individuals</source>
        <translation>Autres personnes</translation>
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
        <translation>Annuler le déplacement</translation>
    </message>
    <message>
        <source>Take back the last move (Ctrl+Z)</source>
        <translation>Annuler le dernier déplacement (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Move all who may be living</source>
        <translation>Déplacer toutes les personnes peut-être en vie</translation>
    </message>
    <message>
        <source>Names of living people in notes could not be looked for: </source>
        <translation>Les noms des personnes vivantes dans les notes n’ont pas pu être recherchés : </translation>
    </message>
    <message>
        <source>%1 (%2), living, is named in a published note: &quot;%3&quot; in %4.</source>
        <translation>%1 (%2), vivant(e), est nommé(e) dans une note publiée : « %3 » dans %4.</translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation> (ligne %1)</translation>
    </message>
    <message>
        <source>may be living: </source>
        <translation>peut-être en vie : </translation>
    </message>
    <message>
        <source>may be living: %1 and %2 more</source>
        <translation>peut-être en vie : %1 et %2 de plus</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Died</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>
May be living:</source>
        <translation>
Peut-être en vie :</translation>
    </message>
    <message>
        <source>
Moved here by hand</source>
        <translation>
Déplacé(e) ici à la main</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1 : </translation>
    </message>
    <message>
        <source>%1 more warnings of the reader are not listed.</source>
        <translation>%1 autres avertissements de la lecture ne sont pas listés.</translation>
    </message>
    <message>
        <source>2 records have the identifier %1: the output treats them alike, so moving one moves both.</source>
        <translation>2 fiches ont l’identifiant %1 : le fichier produit les traite de la même façon, déplacer l’une déplace donc les deux.</translation>
    </message>
    <message>
        <source>%1 records have the identifier %2: the output treats them alike, so moving one moves them all.</source>
        <translation>%1 fiches ont l’identifiant %2 : le fichier produit les traite de la même façon, déplacer l’une les déplace donc toutes.</translation>
    </message>
    <message>
        <source>Warnings (%1)</source>
        <translation>Avertissements (%1)</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Aucun avertissement</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Save as…</source>
        <translation>&amp;Enregistrer sous…</translation>
    </message>
    <message>
        <source>Writes the version to share to another file and leaves this one as it is.</source>
        <translation>Écrit la version à partager dans un autre fichier et laisse celui-ci tel quel.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Save Shared Copy As</source>
        <translation>Enregistrer la copie à partager sous</translation>
    </message>
    <message>
        <source>-shared.ged</source>
        <translation>-partage.ged</translation>
    </message>
    <message>
        <source>The version to share is in %1.<byte value="xd"/>Your original, whole, is %2.</source>
        <translation>La version à partager se trouve dans %1.<byte value="xd"/>Votre original, complet, est %2.</translation>
    </message>
    <message>
        <source>1 living person will be removed, with every pointer to them.</source>
        <translation>1 personne vivante sera retirée, avec tous les renvois vers elle.</translation>
    </message>
    <message>
        <source>%1 living people will be removed, with every pointer to them.</source>
        <translation>%1 personnes vivantes seront retirées, avec tous les renvois vers elles.</translation>
    </message>
    <message>
        <source>1 living person will be masked: details withheld.</source>
        <translation>1 personne vivante sera masquée : détails retenus.</translation>
    </message>
    <message>
        <source>%1 living people will be masked: details withheld.</source>
        <translation>%1 personnes vivantes seront masquées : détails retenus.</translation>
    </message>
    <message>
        <source>1 person will be published in full.</source>
        <translation>1 personne sera publiée en entier.</translation>
    </message>
    <message>
        <source>%1 people will be published in full.</source>
        <translation>%1 personnes seront publiées en entier.</translation>
    </message>
    <message>
        <source>This includes your moves between the lists: 1 person moved.</source>
        <translation>Cela comprend vos déplacements entre les listes : 1 personne déplacée.</translation>
    </message>
    <message>
        <source>This includes your moves between the lists: %1 people moved.</source>
        <translation>Cela comprend vos déplacements entre les listes : %1 personnes déplacées.</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (ligne %2)</translation>
    </message>
    <message>
        <source>%1 (line %2, split between lines)</source>
        <translation>%1 (ligne %2, coupé sur deux lignes)</translation>
    </message>
    <message>
        <source>son</source>
        <translation>fils</translation>
    </message>
    <message>
        <source>daughter</source>
        <translation>fille</translation>
    </message>
    <message>
        <source>child</source>
        <translation>enfant</translation>
    </message>
    <message>
        <source>grandson</source>
        <translation>petit-fils</translation>
    </message>
    <message>
        <source>granddaughter</source>
        <translation>petite-fille</translation>
    </message>
    <message>
        <source>grandchild</source>
        <translation>petit-enfant</translation>
    </message>
    <message>
        <source>great-grandson</source>
        <translation>arrière-petit-fils</translation>
    </message>
    <message>
        <source>great-granddaughter</source>
        <translation>arrière-petite-fille</translation>
    </message>
    <message>
        <source>great-grandchild</source>
        <translation>arrière-petit-enfant</translation>
    </message>
    <message>
        <source>husband</source>
        <translation>mari</translation>
    </message>
    <message>
        <source>wife</source>
        <translation>épouse</translation>
    </message>
    <message>
        <source>spouse</source>
        <translation>conjoint</translation>
    </message>
    <message>
        <source>brother</source>
        <translation>frère</translation>
    </message>
    <message>
        <source>sister</source>
        <translation>sœur</translation>
    </message>
    <message>
        <source>sibling</source>
        <translation>frère ou sœur</translation>
    </message>
    <message>
        <source>born %1</source>
        <translation>né(e) %1</translation>
    </message>
    <message>
        <source>married %1</source>
        <translation>marié(e) %1</translation>
    </message>
    <message>
        <source>a couple</source>
        <translation>un couple</translation>
    </message>
    <message>
        <source>... of %1</source>
        <translation>… de %1</translation>
    </message>
    <message>
        <source>descendant in generation %1 of %2</source>
        <translation>descendant à la %1e génération de %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>kinship: grandson of I3</comment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
