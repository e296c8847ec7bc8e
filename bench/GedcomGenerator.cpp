/*
 * Writes a pseudo-random family tree as GEDCOM text, one family block at a time. A block takes its
 * first spouse from a queue of children promised a marriage, or makes up a founder, and its own
 * children may join that queue in turn. Lines gather in a buffer that goes to the stream when it
 * reaches its mark and once more after the trailer. One random state feeds the choices, so adding
 * or removing a draw changes what follows it. Family numbers given out early must all get a record
 * before the trailer.
 */
#include "GedcomGenerator.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kinshade::bench {

namespace {

// splitmix64: small, fast and the same on every platform, unlike the standard distributions.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        // The state only steps by an odd constant, so it passes through all 2^64 values before it
        // repeats. The mixing below works on a copy and leaves the state alone.
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi, both included.
    int Between(int lo, int hi) {
        // Needs lo <= hi, since hi = lo - 1 would make the divisor zero. For 1 to 100 a raw draw
        // of 250 leaves 50 and gives 51.
        return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
    }
    // True with the given percentage.
    bool Percent(int percent) { return Between(1, 100) <= percent; }
    template <class T, size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[Next() % N];
    }

private:
    uint64_t state_;
};

// Some entries have letters beyond ASCII, so the names exercise the UTF-8 that the header
// declares. The table must stay as long as the female one, because Given picks between the two as
// one type.
constexpr std::array<std::string_view, 24> kMaleNames = {
    "John",   "William", "James",  "George",  "Thomas", "Henry",  "Charles", "Joseph",
    "Robert", "Edward",  "Samuel", "Richard", "Walter", "Albert", "Arthur",  "Frederick",
    "Peter",  "Hugh",    "Owen",   "Patrick", "José",   "Jürgen", "Stefan",  "Matthias"};
constexpr std::array<std::string_view, 24> kFemaleNames = {
    "Mary",     "Elizabeth", "Anne",    "Sarah",   "Margaret", "Jane",  "Catherine", "Ellen",
    "Alice",    "Emma",      "Hannah",  "Martha",  "Susan",    "Agnes", "Louisa",    "Florence",
    "Isabella", "Rose",      "Bridget", "Eleanor", "María",    "Zoë",   "Ingrid",    "Anna-Maria"};
constexpr std::array<std::string_view, 32> kSurnames = {
    "Smith",    "Jones",   "Taylor",   "Brown",    "Williams", "Wilson",   "Johnson", "Davies",
    "Robinson", "Wright",  "Thompson", "Evans",    "Walker",   "White",    "Roberts", "Green",
    "Hall",     "Wood",    "Jackson",  "Clarke",   "Patel",    "Hughes",   "Edwards", "Turner",
    "Müller",   "Schäfer", "O'Brien",  "McDonald", "Pérez",    "Kowalski", "Novák",   "Lindqvist"};
constexpr std::array<std::string_view, 20> kTowns = {
    "Leeds",     "York",         "Halifax", "Bradford",  "Wakefield",  "Ripon",     "Skipton",
    "Harrogate", "Whitby",       "Selby",   "Doncaster", "Barnsley",   "Sheffield", "Rotherham",
    "Keighley",  "Huddersfield", "Otley",   "Ilkley",    "Pontefract", "Goole"};
constexpr std::array<std::string_view, 6> kRegions = {"West Riding of Yorkshire, England",
                                                      "Lancashire, England",
                                                      "Durham, England",
                                                      "County Cork, Ireland",
                                                      "Lanarkshire, Scotland, United Kingdom",
                                                      "Glamorgan, Wales"};
constexpr std::array<std::string_view, 6> kChurches = {
    "St Mary's Church", "Parish of St John the Baptist",
    "Holy Trinity",     "Wesleyan Chapel",
    "St Peter's",       "Register Office"};
constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 12> kOccupations = {
    "Carpenter", "Weaver",           "Farmer",   "Coal miner", "Schoolteacher",  "Blacksmith",
    "Clerk",     "Domestic servant", "Labourer", "Shoemaker",  "Railway porter", "Nurse"};
constexpr std::array<std::string_view, 8> kNoteWords = {"The family",
                                                        "moved to the town",
                                                        "after the mill closed,",
                                                        "and the parish register",
                                                        "records",
                                                        "a baptism in the same year;",
                                                        "a letter kept by a cousin",
                                                        "confirms the dates"};

// A constant and not the clock, so ages, deaths and the latest birth year don't depend on the day
// of the run.
constexpr int kNow = 2024;

// What later records still need to know about an individual. The given name is missing because it
// is drawn when the individual is written and isn't used again.
struct Person {
    uint64_t id = 0;
    bool male = true;
    int birthYear = 0;
    std::string surname;
};

// A child who will marry later: its family number is given out when the child is written, so
// that its FAMS line can point forward to the family record that a later block writes.
struct PendingMarriage {
    // Already taken from the family counter, so no other family can get it.
    uint64_t family = 0;
    Person spouse;
};

// Holds the state of a single run: Run doesn't reset the counters, so each file needs a new
// object. The stream is borrowed and is not closed here.
class Generator {
public:
    Generator(const GeneratorOptions& options, std::FILE* out)
        : options_(options), out_(out), random_(options.seed) {
        // One source per 250 individuals and one note per 500: 20000 individuals give 80 and 40,
        // while 1000 give the minimums of 5 and 3. The minimums also keep the divisors in SourceId
        // and in the shared note reference above zero.
        sourceCount_ = std::max<uint64_t>(5, options.individuals / 250);
        noteCount_ = std::max<uint64_t>(3, options.individuals / 500);
        // The mark is tested only after a whole line is added, so the buffer can run past it; the
        // extra 64 KiB takes that line without a reallocation.
        buffer_.reserve(kFlushAt + 65536);
    }

    void Run() {
        WriteHeader();
        while (nextIndividual_ <= options_.individuals) {
            WriteBlock();
            // Source and note records stand between the people, as many programs write them.
            while (writtenSources_ < sourceCount_ &&
                   writtenSources_ * options_.individuals < sourceCount_ * nextIndividual_) {
                // The condition compares the share of sources written with the share of
                // individuals reached, multiplied out to avoid a division. With 20000 individuals
                // and 80 sources, a next individual of 501 gives 80 * 501 = 40080, so sources are
                // written until 3 * 20000 exceeds it: three in all.
                WriteSource(++writtenSources_);
            }
            while (writtenNotes_ < noteCount_ &&
                   writtenNotes_ * options_.individuals < noteCount_ * nextIndividual_) {
                WriteSharedNote(++writtenNotes_);
            }
        }
        // After at least one block the loop above has already written every source and note, since
        // the next individual is then past the total. With zero individuals no block runs, and
        // these two loops write the minimums.
        while (writtenSources_ < sourceCount_) {
            WriteSource(++writtenSources_);
        }
        while (writtenNotes_ < noteCount_) {
            WriteSharedNote(++writtenNotes_);
        }
        // Children promised a family that no later block took marry someone outside the file.
        while (!pending_.empty()) {
            // Copied before the pop, which destroys the queue's element.
            PendingMarriage pending = pending_.front();
            pending_.pop_front();
            // Without this record the FAMS line already written for the child would point to a
            // family that the file doesn't have.
            WriteFamily(pending.family, pending.spouse, std::nullopt, {},
                        pending.spouse.birthYear + 25);
        }
        Line("0 TRLR");
        // The destructor writes nothing, so whatever is still below the mark would be lost without
        // this call.
        Flush();
    }

private:
    static constexpr size_t kFlushAt = size_t{1} << 20;

    // --- output ---------------------------------------------------------------------------------
    void Line(std::string_view text) {
        buffer_.append(text);
        buffer_ += "\r\n";
        if (buffer_.size() >= kFlushAt) {
            Flush();
        }
    }
    // The fold appends the parts from left to right and ends the line once, so one call makes one
    // GEDCOM line. String literals on their own come here too, as they match the template better
    // than a string_view.
    template <class... Parts>
    void Line(const Parts&... parts) {
        (Append(parts), ...);
        buffer_ += "\r\n";
        if (buffer_.size() >= kFlushAt) {
            Flush();
        }
    }
    void Append(std::string_view text) { buffer_.append(text); }
    // Needed for literals: without it they would convert equally well to string_view and
    // std::string, and the call would be ambiguous.
    void Append(const char* text) { buffer_.append(text); }
    void Append(const std::string& text) { buffer_.append(text); }
    void Append(uint64_t number) { buffer_.append(std::to_string(number)); }
    void Append(int number) { buffer_.append(std::to_string(number)); }
    void Flush() {
        // A short count from fwrite means failure. The stream has a buffer of its own, so some
        // errors show only when it is flushed or closed.
        if (!buffer_.empty() &&
            std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size()) {
            throw std::runtime_error(std::string("cannot write the GEDCOM file: ") +
                                     std::strerror(errno));
        }
        buffer_.clear();
    }

    // --- pieces ---------------------------------------------------------------------------------
    std::string Month() { return std::string(random_.Pick(kMonths)); }
    // Stops at 28 so that the day exists in every month, February included.
    std::string Day() { return std::to_string(random_.Between(1, 28)); }
    std::string Year(int year) {
        char digits[16];
        // Pads to four digits, which Date relies on when it cuts off the first two for a double
        // year.
        std::snprintf(digits, sizeof digits, "%04d", year);
        return digits;
    }

    // A date in the given year, in one of the many forms found in real files.
    std::string Date(int year) {
        // One draw is held against rising limits, so a form's share is its limit less the one
        // before: month and year has 63 - 55 = 8 percent. Raising one limit takes from the next
        // form, and a draw of 100 falls through to the last return.
        int form = random_.Between(1, 100);
        std::string y = Year(year);
        if (form <= 55)
            return Day() + " " + Month() + " " + y;
        if (form <= 63)
            return Month() + " " + y;
        if (form <= 72)
            return y;
        if (form <= 77)
            return "ABT " + y;
        if (form <= 79)
            return "BEF " + Day() + " " + Month() + " " + y;
        if (form <= 81)
            return "BEF " + y;
        if (form <= 83)
            return "AFT " + y;
        if (form <= 85)
            return "BET " + y + " AND " + Year(year + random_.Between(1, 5));
        if (form <= 86)
            return "BET " + Month() + " " + y + " AND " + Year(year + 1);
        // A double year that ends in the given one: 1750 becomes 1749/50, and 1900 becomes
        // 1899/00.
        if (form <= 88)
            return Year(year - 1) + "/" + y.substr(2);
        if (form <= 89)
            return "Q" + std::to_string(random_.Between(1, 4)) + " " + y;
        if (form <= 91)
            return (random_.Percent(50) ? "EST " : "CAL ") + y;
        if (form <= 92)
            return "FROM " + y + " TO " + Year(year + random_.Between(1, 9));
        if (form <= 94) {
            std::string month = Month();
            // Lowers all but the first letter, so MAR becomes Mar. The arithmetic holds only for
            // the ASCII capitals in kMonths.
            for (size_t i = 1; i < month.size(); ++i) {
                month[i] = static_cast<char>(month[i] - 'A' + 'a');
            }
            return Day() + " " + month + " " + y;
        }
        if (form <= 95)
            return y + "-" + Year(year + random_.Between(1, 10));
        if (form <= 96)
            return "Abt. " + y;
        if (form <= 97)
            return "ABT " + Month() + " " + y;
        if (form <= 98)
            return "AFT " + Day() + " " + Month() + " " + y;
        // The same parts as a full date but without spaces, as in 12MAR1901.
        if (form <= 99)
            return Day() + Month() + y;
        return "INT " + y + " (from the family bible)";
    }

    // The number of comma-separated parts varies from three to five, because the church is
    // optional and a region has two or three parts itself. Town and region are drawn
    // independently, so they need not belong together.
    std::string Place() {
        std::string place;
        if (random_.Percent(60)) {
            place = std::string(random_.Pick(kChurches)) + ", ";
        }
        return place + std::string(random_.Pick(kTowns)) + ", " +
               std::string(random_.Pick(kRegions));
    }

    // Covers every source number of the finished file, so a citation can point forward to a source
    // that is written later.
    uint64_t SourceId() { return 1 + random_.Next() % sourceCount_; }

    // An event with date, place and usually a citation.
    void Event(std::string_view tag, int year, bool dated = true) {
        Line("1 ", tag);
        if (dated) {
            Line("2 DATE ", Date(year));
        }
        if (random_.Percent(85)) {
            Line("2 PLAC ", Place());
        }
        if (random_.Percent(60)) {
            Citation(2);
        }
    }

    // The details go one level below the SOUR line. Level 1 therefore attaches the citation to the
    // whole individual, level 2 to the event written just before it.
    void Citation(int level) {
        Line(level, " SOUR @S", SourceId(), "@");
        Line(level + 1, " PAGE Register of baptisms, marriages and burials, vol. ",
             random_.Between(1, 40), ", p. ", random_.Between(1, 600), ", entry ",
             random_.Between(1, 30));
        if (random_.Percent(20)) {
            Line(level + 1, " QUAY ", random_.Between(0, 3));
        }
    }

    void Note(int level) {
        std::string text;
        int words = random_.Between(6, 14);
        for (int i = 0; i < words; ++i) {
            if (i > 0)
                text += ' ';
            text += random_.Pick(kNoteWords);
        }
        // Split as exporters do: CONC cuts inside a word, CONT starts a new line of the note.
        size_t cut = std::min<size_t>(text.size(), 72);
        // kNoteWords is plain ASCII, so a cut at byte 72 can't split a character; text with longer
        // UTF-8 sequences would need a check here. The shortest note, six times "records", has 47
        // characters and gets no CONC line.
        Line(level, " NOTE ", std::string_view(text).substr(0, cut));
        if (cut < text.size()) {
            Line(level + 1, " CONC ", std::string_view(text).substr(cut));
        }
        if (random_.Percent(50)) {
            Line(level + 1, " CONT ", random_.Pick(kNoteWords), " ", random_.Pick(kNoteWords));
        }
    }

    void Change() {
        Line("1 CHAN");
        Line("2 DATE ", Day(), " ", Month(), " ", random_.Between(2005, 2023));
        // Every part starts at 10, so it has two digits without padding.
        Line("3 TIME ", random_.Between(10, 23), ":", random_.Between(10, 59), ":",
             random_.Between(10, 59));
    }

    // Two 64-bit draws give 16 hex digits each, 32 in all, taken from the lowest four bits
    // upwards.
    std::string Uid() {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string uid;
        for (int i = 0; i < 2; ++i) {
            uint64_t bits = random_.Next();
            for (int j = 0; j < 16; ++j) {
                uid += kHex[(bits >> (4 * j)) & 15];
            }
        }
        return uid;
    }

    // --- records --------------------------------------------------------------------------------
    void WriteHeader() {
        Line("0 HEAD");
        Line("1 SOUR KINSHADE_GEN");
        Line("2 NAME Kinshade benchmark generator");
        Line("2 VERS 1.0");
        Line("1 DATE 1 JAN 2024");
        Line("1 SUBM @U1@");
        Line("1 GEDC");
        Line("2 VERS 5.5.1");
        Line("2 FORM LINEAGE-LINKED");
        Line("1 CHAR UTF-8");
        Line("0 @U1@ SUBM");
        Line("1 NAME Benchmark Submitter");
        Line("0 @R1@ REPO");
        Line("1 NAME County Record Office");
        Line("1 ADDR Old Court House");
        Line("2 CONT Market Street");
    }

    void WriteSource(uint64_t id) {
        Line("0 @S", id, "@ SOUR");
        Line("1 TITL Parish registers of ", random_.Pick(kTowns), ", ", random_.Between(1600, 1900),
             "-", random_.Between(1901, 2000));
        Line("1 AUTH Church of England, ", random_.Pick(kRegions));
        Line("1 PUBL Microfilm ", random_.Between(100000, 999999));
        Line("1 REPO @R1@");
    }

    void WriteSharedNote(uint64_t id) {
        Line("0 @N", id, "@ NOTE Research log ", id, ": checked the census returns of ",
             random_.Pick(kTowns));
        // The second space belongs to the value. CONC joins its text to the line before without
        // adding one, so the town name and "and" would otherwise run together.
        Line("1 CONC  and the nearby parishes");
        Line("1 CONT ", random_.Pick(kNoteWords), " ", random_.Pick(kNoteWords));
    }

    // A founder's birth year: most lived long ago, some in the last century.
    int FounderYear() {
        if (random_.Percent(15)) {
            return random_.Between(1880, 1985);
        }
        return random_.Between(1600, 1880);
    }

    // Writes one INDI record with its links. A childOf of 0 means no parents in the file, which
    // works because family numbers start at 1. The families named here may have their records
    // before or after this one.
    void WriteIndividual(const Person& person, std::string_view given, uint64_t childOf,
                         const std::vector<uint64_t>& spouseOf) {
        Line("0 @I", person.id, "@ INDI");
        Line("1 NAME ", given, " /", person.surname, "/");
        Line("2 GIVN ", given);
        Line("2 SURN ", person.surname);
        Line("1 SEX ", person.male ? "M" : "F");
        if (random_.Percent(50)) {
            Line("1 _UID ", Uid());
        }

        // The birth year steers every later event even when no birth is written, so the record
        // stays consistent in itself.
        int birth = person.birthYear;
        // 88 percent get a birth, 7 only a christening, 2 a birth without a date, and the
        // remaining 3 neither.
        int kind = random_.Between(1, 100);
        if (kind <= 88) {
            Event("BIRT", birth);
            if (random_.Percent(30)) {
                Event("CHR", birth);
            }
        } else if (kind <= 95) {
            Event("CHR", birth);
        } else if (kind <= 97) {
            Line("1 BIRT Y");
        }  // else no birth at all: judged by a marriage date, or not at all

        if (random_.Percent(25)) {
            Line("1 OCCU ", random_.Pick(kOccupations));
            if (random_.Percent(50)) {
                Line("2 DATE ", Date(birth + random_.Between(18, 50)));
            }
        }
        if (random_.Percent(20)) {
            Event("RESI", birth + random_.Between(10, 60));
        }

        int age = kNow - birth;
        // Between 45 and 105 the chance rises in a line from 0 to 80 percent: age 75 gives 30 * 80
        // / 60 = 40. It multiplies before dividing to keep integer precision. Under 45 the chance
        // is 0, which Percent never grants because its draw starts at 1.
        int deadPercent = age > 105 ? 96 : age < 45 ? 0 : (age - 45) * 80 / 60;
        if (random_.Percent(deadPercent)) {
            // The age at death lies between 40 and 95 but not above the age reached by now.
            // Someone born in 1850 dies between 1890 and 1945, someone born in 1950 between 1990
            // and 2024.
            int death =
                std::min(kNow, birth + random_.Between(std::min(age, 40), std::min(age, 95)));
            // 80 percent get a death event, 12 only a burial, and 8 a death without date or place.
            int form = random_.Between(1, 100);
            if (form <= 80) {
                Event("DEAT", death);
                if (random_.Percent(40)) {
                    Event("BURI", death);
                }
            } else if (form <= 92) {
                Event("BURI", death);
            } else {
                Line("1 DEAT Y");
            }
        }

        if (random_.Percent(30)) {
            Note(1);
        }
        if (random_.Percent(5)) {
            Line("1 NOTE @N", 1 + random_.Next() % noteCount_, "@");
        }
        if (random_.Percent(40)) {
            Citation(1);
        }
        if (childOf != 0) {
            Line("1 FAMC @F", childOf, "@");
        }
        for (uint64_t family : spouseOf) {
            Line("1 FAMS @F", family, "@");
        }
        Change();
    }

    // Links the spouses and children by number only, so it can run before or after the children's
    // records are written. A missing second spouse leaves out that line.
    void WriteFamily(uint64_t id, const Person& first, std::optional<Person> second,
                     const std::vector<uint64_t>& children, int marriageYear) {
        Line("0 @F", id, "@ FAM");
        // The sex of first alone decides the roles, and second takes the other one. The pointers
        // refer to the parameters and are valid only within this call.
        const Person* husband = first.male ? &first : (second ? &*second : nullptr);
        const Person* wife = !first.male ? &first : (second ? &*second : nullptr);
        if (husband != nullptr) {
            Line("1 HUSB @I", husband->id, "@");
        }
        if (wife != nullptr) {
            Line("1 WIFE @I", wife->id, "@");
        }
        for (uint64_t child : children) {
            Line("1 CHIL @I", child, "@");
        }
        if (random_.Percent(80)) {
            Event("MARR", marriageYear);
        }
        if (random_.Percent(3)) {
            Event("DIV", marriageYear + random_.Between(2, 20));
        }
        if (random_.Percent(10)) {
            Note(1);
        }
        Change();
    }

    std::string Given(bool male) {
        // Both arms must have the same type, so the two name tables need equal lengths for this to
        // compile.
        const auto& names = male ? kMaleNames : kFemaleNames;
        std::string given(random_.Pick(names));
        if (random_.Percent(45)) {
            given += ' ';
            given += random_.Pick(names);
        }
        return given;
    }

    // One family: its spouses that are new to the file, its children, and the family record.
    void WriteBlock() {
        uint64_t family;
        Person first;
        bool firstIsNew = true;
        // Most blocks continue an existing line, oldest promise first; the others start a new one
        // with a founder. An empty queue skips the draw.
        if (!pending_.empty() && random_.Percent(85)) {
            family = pending_.front().family;
            first = pending_.front().spouse;
            pending_.pop_front();
            // This person was written as a child in an earlier block, so writing the record again
            // would duplicate the individual number.
            firstIsNew = false;
        } else {
            family = nextFamily_++;
            // A braced list is evaluated from left to right, so sex, birth year and surname are
            // drawn in that order.
            first = Person{nextIndividual_++, random_.Percent(50), FounderYear(),
                           std::string(random_.Pick(kSurnames))};
        }
        std::optional<Person> second;
        if (random_.Percent(92)) {
            second =
                Person{nextIndividual_++, !first.male, first.birthYear + random_.Between(-6, 6),
                       std::string(random_.Pick(kSurnames))};
        }
        // Gives the children their surname. A woman without a recorded husband passes on her own.
        const Person& husband = first.male || !second ? first : *second;
        int marriage =
            std::max(first.birthYear, second ? second->birthYear : 0) + random_.Between(18, 34);

        if (firstIsNew) {
            WriteIndividual(first, Given(first.male), 0, {family});
        }
        if (second) {
            WriteIndividual(*second, Given(second->male), 0, {family});
        }

        int childCount = random_.Between(0, 4);
        // Births are capped at 2023, so children of a marriage in 2024 or later would be born
        // before it.
        if (marriage > kNow - 1) {
            childCount = 0;
        }
        std::vector<uint64_t> children;
        bool familyFirst = random_.Percent(30);
        // Children are collected first and written later, because the family record lists all
        // their numbers and in 30 percent of the blocks comes before them.
        std::vector<std::pair<Person, std::vector<uint64_t>>> childRecords;
        // The total is tested before each child, so a block can end with fewer children than it
        // drew.
        for (int i = 0; i < childCount && nextIndividual_ <= options_.individuals; ++i) {
            // Each birth year is drawn on its own, so siblings are numbered in no order of age.
            Person child{nextIndividual_++, random_.Percent(50),
                         std::min(kNow - 1, marriage + random_.Between(1, 20)), husband.surname};
            children.push_back(child.id);
            std::vector<uint64_t> spouseOf;
            // Fewer recent marriages keep most of the file in the past, as in real research.
            if (child.birthYear < kNow - 20 && random_.Percent(child.birthYear < 1900 ? 55 : 35)) {
                // The number is read here and advanced only in the next statement, so the FAMS
                // line and the queued marriage share it. Swapping the two would break the link.
                spouseOf.push_back(nextFamily_);
                pending_.push_back(PendingMarriage{nextFamily_++, child});
            }
            childRecords.emplace_back(child, std::move(spouseOf));
        }
        if (familyFirst) {
            WriteFamily(family, first, second, children, marriage);
        }
        for (const auto& [child, spouseOf] : childRecords) {
            WriteIndividual(child, Given(child.male), family, spouseOf);
        }
        if (!familyFirst) {
            WriteFamily(family, first, second, children, marriage);
        }
    }

    GeneratorOptions options_;
    std::FILE* out_;
    Random random_;
    std::string buffer_;
    // The next number to give out, not the last one used; Run compares it with the requested
    // total.
    uint64_t nextIndividual_ = 1;
    uint64_t nextFamily_ = 1;
    uint64_t sourceCount_ = 0;
    uint64_t noteCount_ = 0;
    uint64_t writtenSources_ = 0;
    uint64_t writtenNotes_ = 0;
    // Children whose own record is settled but whose family has none yet. Run empties this queue
    // before the trailer.
    std::deque<PendingMarriage> pending_;
};

// Closes the file when an exception leaves GenerateGedcomFile. It drops the result of fclose, so
// the normal path closes the file itself.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

// Flushes the generator's buffer into the stream but leaves closing the stream to the caller.
void GenerateGedcom(const GeneratorOptions& options, std::FILE* out) {
    Generator(options, out).Run();
}

void GenerateGedcomFile(const GeneratorOptions& options, const std::string& path) {
    // Binary mode, because Line already writes both characters of the line end and text mode could
    // change them.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
    }
    GenerateGedcom(options, file.get());
    // Closing flushes the stream's own buffer, so a full disk may show only here. release() comes
    // first so that the deleter doesn't close the file a second time.
    if (std::fclose(file.release()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    }
}

}  // namespace kinshade::bench
