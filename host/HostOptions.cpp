/*
 * Turns the command line into a HostOptions, or into one error message for the user. Parse sets
 * the plain switches itself and looks up the rest in kValueOptions, whose readers call the public
 * Parse functions and answer with an error text, empty when the value was taken. The numeric forms
 * all rest on ParseUnsigned, so signs, blanks and overflow are refused in one place. Parse does
 * not look at the disk: whether the assets folder exists is a separate question, answered by
 * CheckPaths.
 */
#include "host/HostOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#ifndef HB_DEFAULT_ASSETS
// Used when the build defines no path of its own; being relative, it depends on the directory the
// program is started from.
#define HB_DEFAULT_ASSETS "assets"
#endif

namespace {

struct LanguageCode { const char* code; engine::Language language; };
// Serves both ParseLanguage and the list in the --language error, so a new row reaches both. The
// list in Usage is written by hand.
constexpr LanguageCode kLanguageCodes[] = {
    {"en", engine::Language::English},
    {"zh", engine::Language::Chinese},
    {"zh-Hans", engine::Language::Chinese},
    {"zh-Hant", engine::Language::TraditionalChinese},
    {"ja", engine::Language::Japanese},
    {"ko", engine::Language::Korean},
    {"de", engine::Language::German},
    {"fr", engine::Language::French},
    {"it", engine::Language::Italian},
    {"es", engine::Language::Spanish},
    {"ru", engine::Language::Russian},
    {"pt", engine::Language::Portuguese},
};

// A screenshot of the frame is held whole in memory: an 8K screen is the most.
constexpr int kMaxFrameSide = 8192;
// A second limit beside the side length: 8192x8192 passes on its sides but has 67108864 pixels,
// over the 33177600 allowed here, while 8192x4050 just fits.
constexpr unsigned long long kMaxFramePixels = 7680ULL * 4320ULL;
// The --level error names these two limits as plain text, so a change here needs one there too.
constexpr int kMapCount = 7;
constexpr int kLevelsPerMap = 40;

// Stricter than strtoull, which would skip leading blanks and accept a sign, turning "-1" into a
// huge number.
bool AllDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool ParseUnsigned(const std::string& text, unsigned long long limit, unsigned long long* value)
{
    // Twenty digits are the length of the largest 64-bit number; longer text is refused even when
    // it is only padded with zeros.
    if (!AllDigits(text) || text.size() > 20)
        return false;
    // strtoull tells of an overflow through errno and never clears it, so an old error would spoil
    // a good number. Twenty nines pass the length check and are caught this way.
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0 || v > limit)
        return false;
    *value = v;
    return true;
}

// "A<separator>B", both from 1 to their limits.
bool ParsePair(const std::string& text, char separator, unsigned long long limitA, unsigned long long limitB,
               unsigned long long* a, unsigned long long* b)
{
    // Splits at the first separator: "1x2x3" leaves "2x3" as the second part, which is no number.
    // An empty side fails in the same way.
    const size_t at = text.find(separator);
    // *a may already be written when the second part fails, so callers pass locals and copy them
    // only on success.
    return at != std::string::npos && ParseUnsigned(text.substr(0, at), limitA, a)
           && ParseUnsigned(text.substr(at + 1), limitB, b) && *a != 0 && *b != 0;
}

// A file or directory name: anything but empty.
std::string TakeName(const std::string& value, std::string* name, const char* whenEmpty)
{
    // The error text doubles as the result: the caller takes any non-empty return as a failure,
    // and *name keeps its old value.
    if (value.empty())
        return whenEmpty;
    *name = value;
    return "";
}

// Each reads its value into the options; what it returns is the error, "" when fine.
struct ValueOption { const char* name; std::string (*read)(const std::string& value, HostOptions* o); };
// The lambdas capture nothing, so they convert to the plain function pointers of ValueOption. Each
// overwrites what it sets, so an option given twice keeps its last value.
const ValueOption kValueOptions[] = {
    {"--script", [](const std::string& value, HostOptions* o) {
         return TakeName(value, &o->scriptPath, "--script needs a file name");
     }},
    {"--frame", [](const std::string& value, HostOptions* o) -> std::string {
         unsigned long long w = 0, h = 0;
         // Checked first without real limits, to tell a wrong form from a size that is too large:
         // "0x720" and "wide" get this message, "9000x100" the next one.
         if (!ParsePair(value, 'x', ~0ULL, ~0ULL, &w, &h))
             return "--frame wants WIDTHxHEIGHT in pixels (such as 1280x720), got '" + value + "'";
         if (!HostOptions::ParseFrame(value, &o->frame))
             return "--frame " + value + " is too large: each side at most " + std::to_string(kMaxFrameSide)
                    + " pixels and no more than an 8K screen (7680x4320) in all";
         return "";
     }},
    {"--language", [](const std::string& value, HostOptions* o) -> std::string {
         if (HostOptions::ParseLanguage(value, &o->language))
             return "";
         std::string codes;
         for (const LanguageCode& entry : kLanguageCodes)
             codes += std::string(codes.empty() ? "" : ", ") + entry.code;
         return "unknown language '" + value + "' (one of " + codes + ")";
     }},
    {"--store", [](const std::string& value, HostOptions* o) {
         return TakeName(value, &o->storeDir, "--store needs a directory");
     }},
    {"--assets", [](const std::string& value, HostOptions* o) {
         return TakeName(value, &o->assetsDir, "--assets needs a directory");
     }},
    {"--seed", [](const std::string& value, HostOptions* o) -> std::string {
         unsigned long long seed = 0;
         // The limit is the largest 32-bit value, so the cast below loses nothing.
         if (!ParseUnsigned(value, 0xffffffffULL, &seed))
             return "--seed wants a whole number from 0 to 4294967295, got '" + value + "'";
         // A flag of its own, because 0 is a valid seed and cannot stand for "not given".
         o->hasSeed = true;
         o->seed = uint32_t(seed);
         return "";
     }},
    {"--date", [](const std::string& value, HostOptions* o) -> std::string {
         if (!HostOptions::ParseDate(value, &o->date))
             return "--date wants YYYY-MM-DDTHH:MM:SS (UTC) or epoch seconds, got '" + value + "'";
         // As with the seed, 0 is a real value here, the start of 1970, so the flag tells whether
         // a date was given.
         o->hasDate = true;
         return "";
     }},
    {"--screenshot", [](const std::string& value, HostOptions* o) {
         return TakeName(value, &o->screenshotPath, "--screenshot needs a file name");
     }},
    {"--level", [](const std::string& value, HostOptions* o) -> std::string {
         if (!HostOptions::ParseLevel(value, &o->levelMap, &o->level))
             return "--level wants MAP:LEVEL, map 1 to 7 and level 1 to 40 (such as 1:2), got '" + value + "'";
         return "";
     }},
};

} // namespace

bool HostOptions::ParseDate(const std::string& text, int64_t* seconds)
{
    unsigned long long epoch = 0;
    // Digits alone settle the form: a number out of range is refused, not tried again as a
    // calendar date.
    if (AllDigits(text)) {
        if (!ParseUnsigned(text, 253402300799ULL, &epoch))   // up to the end of year 9999
            return false;
        *seconds = int64_t(epoch);
        return true;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores how many characters were read and does not count towards the six. Comparing it
    // with the size refuses trailing text, and the fixed length of 19 refuses short fields:
    // "2026-1-05T10:00:00" has 18 characters.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                    &second, &used) != 6
        || size_t(used) != text.size() || text.size() != 19)
        return false;
    std::tm tm{};
    // struct tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // timegm reads the fields as UTC, so the result does not depend on the machine's time zone.
    const time_t t = timegm(&tm);
    // timegm rolls 2026-02-30 over into March: only a date that comes back unchanged is real.
    std::tm back{};
    // A negative time covers both dates before 1970 and timegm's own -1 for failure. A second of
    // 60 rolls into the next minute and is refused by the comparison.
    if (t < 0 || !gmtime_r(&t, &back) || back.tm_year != year - 1900 || back.tm_mon != month - 1
        || back.tm_mday != day || back.tm_hour != hour || back.tm_min != minute || back.tm_sec != second)
        return false;
    *seconds = int64_t(t);
    return true;
}

bool HostOptions::ParseLevel(const std::string& text, int* map, int* level)
{
    unsigned long long m = 0, l = 0;
    // "7:40" is the last level accepted; "8:1" is over the map limit, and "1:0" fails because
    // ParsePair wants both parts above 0.
    if (!ParsePair(text, ':', kMapCount, kLevelsPerMap, &m, &l))
        return false;
    *map = int(m);
    *level = int(l);
    return true;
}

bool HostOptions::ParseFrame(const std::string& text, engine::Size* frame)
{
    unsigned long long w = 0, h = 0;
    // The sides are checked first, so the product is at most 8192 * 8192 and cannot overflow.
    if (!ParsePair(text, 'x', kMaxFrameSide, kMaxFrameSide, &w, &h) || w * h > kMaxFramePixels)
        return false;
    *frame = engine::Size(float(w), float(h));
    // A float holds whole numbers of this size exactly, so no pixel is lost.
    return true;
}

bool HostOptions::ParseLanguage(const std::string& code, engine::Language* language)
{
    for (const LanguageCode& entry : kLanguageCodes) {
        // An exact match, case included: "ZH" is unknown, and so is a region form such as "en-US".
        if (code == entry.code) {
            *language = entry.language;
            return true;
        }
    }
    return false;
}

bool HostOptions::CheckPaths(const HostOptions& options, std::string* error)
{
    // Without its assets the game runs on, showing nothing: say so instead.
    std::error_code ec;
    // The error_code form does not throw on a missing path. status follows symbolic links, so a
    // link to a folder counts as one.
    const auto status = std::filesystem::status(options.assetsDir, ec);
    if (status.type() == std::filesystem::file_type::directory)
        return true;
    *error = "the assets folder '" + options.assetsDir + "' "
             + (status.type() == std::filesystem::file_type::not_found || ec ? "does not exist" : "is not a folder")
             + " (name the game's assets with --assets DIR)";
    return false;
}

std::string HostOptions::DefaultAssetsDir()
{
    const char* env = std::getenv("HB_ASSETS_DIR");
    // A variable that is set but empty counts as not set, and the build's default is used.
    return env && *env ? std::string(env) : std::string(HB_DEFAULT_ASSETS);
}

bool HostOptions::Parse(int argc, char** argv, HostOptions* options, std::string* error)
{
    std::vector<std::string> args;
    // Starts at 1 to leave out the program's name, so an empty list means a start without any
    // argument.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args, options, error);
}

bool HostOptions::Parse(const std::vector<std::string>& args, HostOptions* options, std::string* error)
{
    // Read into a local copy: *options is written only at the very end, so a failure leaves the
    // caller's options as they were.
    HostOptions o;
    // Set before the loop, so that --assets can replace it.
    o.assetsDir = DefaultAssetsDir();
    auto fail = [&](const std::string& message) {
        *error = message;
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") { o.headless = true; continue; }
        if (arg == "--demo") { o.demo = true; continue; }
        // Help does not end the parsing: an unknown option after it still fails.
        if (arg == "--help" || arg == "-h") { o.help = true; continue; }

        const ValueOption* option = nullptr;
        for (const ValueOption& entry : kValueOptions)
            if (arg == entry.name)
                option = &entry;
        if (!option)
            return fail("unknown option '" + arg + "'");
        // Whatever follows is taken as the value, even when it looks like an option: "--script
        // --demo" names a script file called "--demo".
        if (i + 1 >= args.size())
            return fail("option '" + arg + "' needs a value");
        // The increment here steps over the value, so the loop goes on with the next option.
        const std::string message = option->read(args[++i], &o);
        if (!message.empty())
            return fail(message);
    }
    // Combinations are judged once everything is read, so the order of the options on the command
    // line makes no difference.
    if (o.demo && !o.scriptPath.empty())
        return fail("--demo and --script cannot go together");
    if (!o.screenshotPath.empty() && !o.headless)
        return fail("--screenshot needs --headless (a window shows the frames itself)");
    // A bare start opens the window; where none can open, it shows this demo instead.
    if (args.empty())
        o.demo = o.headless = true;
    *options = o;
    return true;
}

std::string HostOptions::Usage()
{
    // Adjacent literals join into one string, so each line needs its own \n. The limits and
    // defaults are typed in by hand and must be changed along with the constants and readers
    // above.
    return "usage: hearthbrew [options]\n"
           "\n"
           "Runs HearthBrew from launch, in a window: the mouse is the finger, Escape the back\n"
           "key; minimising the window sends the game to the background. With --headless the\n"
           "game runs without one, driven by a script. Where no window can open, a start\n"
           "without any argument runs the built-in demo headless.\n"
           "\n"
           "  --headless            run without a window, driven by a script\n"
           "  --script FILE         the script to run (default: standard input)\n"
           "  --demo                run the built-in demo script instead\n"
           "  --screenshot FILE     after the script, draw the frame into a PNG (headless only)\n"
           "  --frame WxH           screen (window) size in pixels (default 1280x720; each side up\n"
           "                        to 8192, no more than 7680x4320 in all)\n"
           "  --language CODE       device language: en zh zh-Hant ja ko de fr it es ru pt (default en)\n"
           "  --store DIR           directory of the settings store (default: the writable dir;\n"
           "                        the demo keeps its store in memory unless this is given)\n"
           "  --assets DIR          the game's assets (default: $HB_ASSETS_DIR, else the build's)\n"
           "  --date WHEN           the simulated calendar starts at WHEN: YYYY-MM-DDTHH:MM:SS (UTC)\n"
           "                        or epoch seconds (default: now)\n"
           "  --seed N              the game seeds its random generator at launch from the clock;\n"
           "                        the host then restarts the generator at N, before the first\n"
           "                        frame, so every run with the same N draws the same numbers\n"
           "  --level MAP:LEVEL     open that level right after launch, through the loading curtain,\n"
           "                        as the level list does (such as 1:2): a shortcut past the\n"
           "                        world map\n"
           "  --help                this text\n"
           "\n"
           "Script: one command per line; blank lines and lines starting with '#' are skipped,\n"
           "and ' # ' starts a comment at the end of a line. Points are in the 1280 x 720 layout\n"
           "(y up), centred on the screen whatever its width.\n"
           "  wait SECONDS                 step frames at 60 per second (in the background\n"
           "                               only the calendar moves on)\n"
           "  frames N                     step N frames\n"
           "  tap X Y                      touch down and up, then one frame\n"
           "  drag X1 Y1 X2 Y2 [SECONDS]   down, move frame by frame (default 0.25 s), up, one frame\n"
           "  down X Y | move X Y | up X Y raw touch phases, no frame\n"
           "  back                         the back key, then one frame\n"
           "  login ANSWER                 how the host answers the next login\n"
           "  video ANSWER                 how the host answers the next rewarded video\n"
           "  pay ANSWER                   how the host answers the next payment\n"
           "                               ANSWER: success, failure, none or missing\n"
           "  method NAME missing|present  the host lacks its method NAME from now on, or has it\n"
           "                               again (such as PlayZephVideoMsg)\n"
           "  ready NAME N                 what a readiness method answers (ReadyAdmobVideo,\n"
           "                               IsZephVideoReadyMeg; 1 ready, the default)\n"
           "  userid TEXT                  the host reports a user id\n"
           "  background | foreground      the app goes to the background or comes back\n"
           "  dump tree|store|log          print the scene tree, the settings store or the audio calls\n"
           "  expect-node PATH             stop with exit code 1 if no node is at PATH\n"
           "                               (names and #tags split by '/', '**/' searches all depths)\n"
           "  screenshot FILE              draw the frame into a PNG (exit code 1 if it cannot be\n"
           "                               written)\n"
           "\n"
           "Exit codes: 0 done, 1 an expectation failed or a screenshot was not written,\n"
           "2 bad options, a bad script, no window or a store another HearthBrew has open.\n";
}
