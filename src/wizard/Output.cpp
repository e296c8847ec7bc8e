// The output pass: every record of the input becomes its pruned lines in a temporary file, which
// then takes the input's place while the input becomes the backup.
#include <fmt/format.h>

#include <vector>

#include "gedcom/Error.h"
#include "gedcom/Text.h"
#include "gedcom/WriteGed.h"
#include "wizard/Initials.h"
#include "wizard/OutputNames.h"
#include "wizard/SaveRec.h"
#include "wizard/WizardState.h"

namespace kinshade {

namespace {

constexpr std::string_view kLivingName = "Living - details withheld";
constexpr std::string_view kLivingPersonNote = "Living Person - details withheld";
constexpr std::string_view kLivingSpouseNote = "Living Spouse(s) - details withheld";
// MaskFamRecord keeps its buffer for the next family up to and including this many lines; a family
// of 4097 lines makes it give the memory back.
constexpr size_t kKeptFamilyLines = 4096;

std::string RenameWarning(const std::string& from, const std::string& to) {
    return fmt::format("Unable to rename {} to {}", FileNamePart(from), FileNamePart(to));
}

// With withXRef false the writer gets an empty identifier, whatever the reader holds for the line.
void WriteCurrentLine(TWriteGed& writer, const TReadGed& reader, bool withXRef) {
    writer.WriteLine(reader.Level(), reader.Tag(), reader.Value(),
                     withXRef ? std::string_view(reader.XRef()) : std::string_view());
}

}  // namespace

// The pruned text is complete under the temporary name before either rename starts. The input
// moves to the backup name first, which frees its own name for the second rename. OutputPath names
// the place where the pruned text really ended up, so after a failed rename it is the temporary
// name and RenameWarning is set.
TPruneResult TWizardState::WritePrunedFile() {
    TOutputNames names = OutputNamesFor(InputFileName, fileSystem_);
    TPruneResult result;
    WritePruned(names.Temp, result);

    const std::string& input = InputFileName;
    std::string folder = FolderOf(input);
    if (!fileSystem_.RenameNoReplace(input, names.Backup)) {
        result.RenameWarning = RenameWarning(input, names.Backup);
        result.OutputPath = names.Temp;
        result.BackupPath.clear();
        return result;
    }
    result.BackupPath = names.Backup;
    // BackupPath is already set here and stays set on failure, because by then the original text
    // is found under the backup name and no longer under the input's.
    if (!fileSystem_.RenameNoReplace(names.Temp, input)) {
        result.RenameWarning = RenameWarning(names.Temp, input);
        result.OutputPath = names.Temp;
        // The first rename has changed the folder even though the second failed, so the folder is
        // synced on this path too.
        fileSystem_.SyncFolder(folder);
        return result;
    }
    result.OutputPath = input;
    fileSystem_.SyncFolder(folder);
    return result;
}

TPruneResult TWizardState::WritePrunedFileTo(const std::string& outputPath, bool overwrite) {
    if (outputPath == InputFileName || fileSystem_.SameFile(outputPath, InputFileName)) {
        throw Error(fmt::format("{}: the output file must not be the input file", outputPath));
    }
    // Testing before the pass spares a long run that could not end well. The choice between the
    // two renames below follows the same overwrite flag.
    if (!overwrite && fileSystem_.Exists(outputPath)) {
        throw Error(fmt::format("{}: the file exists already", outputPath));
    }
    std::string temp = TempNameFor(outputPath, InputFileName, fileSystem_);
    TPruneResult result;
    WritePruned(temp, result);
    bool renamed = overwrite ? fileSystem_.RenameReplace(temp, outputPath)
                             : fileSystem_.RenameNoReplace(temp, outputPath);
    std::string folder = FolderOf(outputPath);
    fileSystem_.SyncFolder(folder);
    if (!renamed) {
        result.RenameWarning = RenameWarning(temp, outputPath);
        result.OutputPath = temp;
        return result;
    }
    result.OutputPath = outputPath;
    return result;
}

void TWizardState::WritePruned(const std::string& tempPath, TPruneResult& result) {
    if (PruneOptions.KeepLive) {
        // No list left over from an earlier pass, maybe over another file, may drop lines.
        LivingFamilies.Clear();
    } else {
        AnalyseFile(true);
    }

    // The reader is opened before the temporary file is created, so an input that cannot be opened
    // leaves no new file behind. Creation itself stands outside the try block: if it throws, the
    // handler does not remove a file that this pass did not make.
    TReadGed reader(InputFileName, true);
    auto writer = std::make_unique<TWriteGed>(fileSystem_.CreateFresh(tempPath), 0);
    try {
        BusyScope busy(Progress, "Writing", reader.FileSize());
        TPass pass{reader};
        pass.writer = writer.get();
        pass.busy = &busy;
        // This loads the first line. From then on the loop relies on one rule: at its top the
        // reader stands on the first line of a record, and each record function returns with the
        // reader on the next level 0 line or with pass.more false. A function that returned
        // without advancing would make the loop endless.
        Advance(pass);
        while (pass.more) {
            std::string_view tag = reader.Tag();
            if (PruneOptions.KeepLive) {
                if (TagIs(tag, "INDI")) {
                    result.Masked += MaskIndiRecord(pass) ? 1 : 0;
                } else if (TagIs(tag, "FAM")) {
                    MaskFamRecord(pass);
                } else {
                    CopyRecord(pass);
                }
            } else if ((TagIs(tag, "INDI") && LivingPersons.Contains(reader.XRef())) ||
                       (TagIs(tag, "FAM") && LivingFamilies.Contains(reader.XRef()))) {
                SkipRecord(pass);
                // Removed counts persons and families together, while Masked counts persons alone.
                ++result.Removed;
            } else {
                CopyRecord(pass);
            }
        }
        // The output must be whole on the disk before it may take the input's place.
        writer->Sync();
        // Closing inside the try block means that an error raised here also removes the temporary
        // file.
        writer->Close();
    } catch (...) {
        // The writer owns the open file, so it is destroyed before the name is removed.
        writer.reset();
        fileSystem_.Remove(tempPath);
        throw;
    }
}

// The level is tested after the first Advance, since the reader starts on the record's own level 0
// line and a test up front would stop at once.
void TWizardState::SkipRecord(TPass& pass) {
    do {
        Advance(pass);
    } while (pass.more && pass.reader.Level() > 0);
}

void TWizardState::CopyRecord(TPass& pass) {
    TReadGed& reader = pass.reader;
    TWriteGed& writer = *pass.writer;
    WriteCurrentLine(writer, reader, true);
    bool keepLive = PruneOptions.KeepLive;
    for (Advance(pass); pass.more && reader.Level() > 0; Advance(pass)) {
        // Only the pointer line itself goes; the lines below it are tested on their own.
        if (!keepLive || TagIs(reader.Tag(), "INDI")) {
            // For "1 HUSB @I5@" the lookup is for I5, and the line is dropped when I5 is in either
            // list. When the living are kept, just lines tagged INDI get this test, and
            // LivingFamilies has been emptied by WritePruned.
            std::string target = StripChar('@', reader.Value());
            if (!target.empty() &&
                (LivingPersons.Contains(target) || LivingFamilies.Contains(target))) {
                continue;
            }
        }
        WriteCurrentLine(writer, reader, true);
    }
}

bool TWizardState::MaskIndiRecord(TPass& pass) {
    TReadGed& reader = pass.reader;
    TWriteGed& writer = *pass.writer;
    WriteCurrentLine(writer, reader, true);
    // This must be read before the first Advance, which moves the reader off the line that carries
    // the record's identifier.
    bool living = LivingPersons.Contains(reader.XRef());
    int32_t nameAs = PruneOptions.NameAs;
    for (Advance(pass); pass.more && reader.Level() > 0; Advance(pass)) {
        std::string_view tag = reader.Tag();
        if (!living) {
            WriteCurrentLine(writer, reader, false);
        } else if (TagIs(tag, "NAME")) {
            // NAME is matched at whatever level it occurs. A value of NameAs other than 0, 1 or 2
            // writes no name line at all.
            if (nameAs == 0) {
                WriteCurrentLine(writer, reader, false);
            } else if (nameAs == 1) {
                writer.WriteLine(reader.Level(), tag, Initials(reader.Value()));
            } else if (nameAs == 2) {
                writer.WriteLine(reader.Level(), tag, kLivingName);
            }
        } else if (reader.Level() == 1 &&
                   (TagIs(tag, "SEX") || TagIs(tag, "FAMS") || TagIs(tag, "FAMC"))) {
            // What matches no branch is dropped for a living person: "1 BIRT" by its tag, and "2
            // DATE" or "2 GIVN" below a kept line by level and tag.
            WriteCurrentLine(writer, reader, false);
        }
    }
    // With NameAs 2 the name line already says that details are withheld, so the note would repeat
    // it.
    if (living && nameAs != 2) {
        writer.WriteLine(1, "NOTE", kLivingPersonNote);
    }
    return living;
}

// A spouse line may follow lines that would have to be withheld, so nothing below the first line
// can be written until the whole family is read. The first loop stores the lines and looks for a
// living spouse, and the second writes what may stay. A living child alone does not cause masking.
void TWizardState::MaskFamRecord(TPass& pass) {
    TReadGed& reader = pass.reader;
    TWriteGed& writer = *pass.writer;
    WriteCurrentLine(writer, reader, true);
    // The buffer's records are reused from family to family, so their text needs no new memory.
    std::vector<TSaveRec>& buffer = familyLines_;
    // This, not buffer.size(), says how many records are valid: after a family of 40 lines, one of
    // 6 lines overwrites the first 6 and leaves 34 old ones that must not be written.
    size_t count = 0;
    bool livingSpouse = false;
    for (Advance(pass); pass.more && reader.Level() > 0; Advance(pass)) {
        if (count == buffer.size()) {
            buffer.emplace_back(reader.Level(), std::string(reader.Tag()),
                                std::string(reader.Value()));
        } else {
            buffer[count].Level = reader.Level();
            buffer[count].Tag.assign(reader.Tag());
            buffer[count].Value.assign(reader.Value());
        }
        ++count;
        if (!livingSpouse && reader.Level() == 1 && IsSpouseLine(reader.Tag())) {
            // A value without "@" is no pointer, even to a record stored without identifier.
            std::string spouse = StripChar('@', reader.Value());
            livingSpouse = !spouse.empty() && LivingPersons.Contains(spouse);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const TSaveRec& line = buffer[i];
        if (!livingSpouse ||
            (line.Level == 1 && (IsSpouseLine(line.Tag) || TagIs(line.Tag, "CHIL")))) {
            writer.WriteLine(line.Level, line.Tag, line.Value);
        }
    }
    if (livingSpouse) {
        writer.WriteLine(1, "NOTE", kLivingSpouseNote);
    }
    // A family of enormous size gives its memory back rather than keeping it for the pass.
    if (count > kKeptFamilyLines) {
        // Swapping with an empty vector releases the memory, which clear() would keep as capacity.
        std::vector<TSaveRec>().swap(buffer);
    }
}

}  // namespace kinshade
