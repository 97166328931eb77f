/*
 * Turns the text of a headless script into a list of checked commands, or a list of errors that
 * name the line. ReadText fetches the bytes from a file or standard input, Parse cuts them into
 * numbered lines, and ParseLine strips the comment, looks the first word up in a table and checks
 * the arguments for that command. Nothing is run here. A bad line does not stop the parse, so one
 * pass collects the mistakes of the whole script, and a caller should look at IsValid before using
 * Commands.
 */
#include "host/HostScript.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;
using Answer = DesktopHostBridge::Answer;

// One row of the command table. ParseLine finds the row by its exact, case-sensitive name, and its
// kind then picks the case that checks the arguments. A new command therefore needs both a row
// here and a case in that switch.
struct CommandForm
{
    const char* name;
    Kind kind;
    const char* usage;   // what follows the name
};

// dump is split by its argument below; its entry here only names it.
constexpr CommandForm kForms[] = {
    {"wait", Kind::Wait, "SECONDS"},
    {"frames", Kind::Frames, "N"},
    {"tap", Kind::Tap, "X Y"},
    {"drag", Kind::Drag, "X1 Y1 X2 Y2 [SECONDS]"},
    {"down", Kind::Down, "X Y"},
    {"move", Kind::Move, "X Y"},
    {"up", Kind::Up, "X Y"},
    {"back", Kind::Back, ""},
    {"login", Kind::Login, "success|failure|none|missing"},
    {"video", Kind::Video, "success|failure|none|missing"},
    {"pay", Kind::Pay, "success|failure|none|missing"},
    {"method", Kind::HostMethod, "NAME missing|present"},
    {"ready", Kind::Ready, "NAME N"},
    {"userid", Kind::UserId, "TEXT"},
    {"background", Kind::Background, ""},
    {"foreground", Kind::Foreground, ""},
    {"dump", Kind::DumpTree, "tree|store|log"},
    {"expect-node", Kind::ExpectNode, "PATH"},
    {"screenshot", Kind::Screenshot, "FILE"},
};

// The words that login, video and pay share, so the three commands accept the same answers and
// reject others with the same message.
struct AnswerWord { const char* word; Answer answer; };
constexpr AnswerWord kAnswers[] = {
    {"success", Answer::Success},
    {"failure", Answer::Failure},
    {"none", Answer::None},
    {"missing", Answer::Missing},
};

// These are the blanks that stream extraction also splits on, less the newline, which getline has
// already taken. Trim and the word split in ParseLine must agree on them. Counting '\r' as a blank
// lets a script with CRLF line ends parse like any other.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string Trim(const std::string& text)
{
    size_t begin = 0, end = text.size();
    // On text that is all blanks begin runs up to end, the second loop has nothing to do, and the
    // result is empty.
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// A '#' that stands alone as a word starts a comment; "#12" is a tag in a node path.
std::string StripComment(const std::string& line)
{
    // Trimmed first, so an indented '#' still comments out the whole line. At the start of a line
    // it needs no blank after it: "#tap 1 2" is a comment too.
    const std::string trimmed = Trim(line);
    if (!trimmed.empty() && trimmed[0] == '#')
        return "";
    // Position 0 is dealt with above, so looking at i - 1 is always in range. "tap 5 6 # x" is cut
    // at index 8 and leaves "tap 5 6", while in "expect-node a #12" the '#' has a digit after it
    // and the line stays whole.
    for (size_t i = 1; i < trimmed.size(); ++i) {
        if (trimmed[i] == '#' && IsBlank(trimmed[i - 1])
            && (i + 1 == trimmed.size() || IsBlank(trimmed[i + 1])))
            return Trim(trimmed.substr(0, i));
    }
    return trimmed;
}

// A decimal number ("2.5", "-3", "1e2"); hex, "inf" and "nan" are typing slips too.
bool ParseNumber(const std::string& word, float* value)
{
    // strtof alone would also take leading blanks, hex, "inf" and "nan"; this set of characters
    // keeps them out before it is called.
    if (word.empty() || word.find_first_not_of("0123456789.+-eE") != std::string::npos)
        return false;
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    // The end pointer catches words made of allowed characters that are no number: "1-2" stops
    // after the 1 and "e" does not start at all. The finite test catches overflow, such as "1e99".
    // *value is written only on success.
    if (end != word.c_str() + word.size() || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

} // namespace

const char* HostScript::DemoText()
{
    return "# The built-in demo: the logo, the intro skipped, the loading bar, then a look around.\n"
           "wait 2.5\n"
           "tap 1160 50  # the intro's skip button\n"
           "wait 6\n"
           "dump tree\n"
           "dump store\n";
}

// *text is replaced only when the whole input was read, and *error is set only on failure. The
// checks after the loop run once the file is closed, so no early return leaks it.
bool HostScript::ReadText(const std::string& path, std::string* text, std::string* error)
{
    const std::string what = path.empty() ? std::string("the script on standard input")
                                          : "script '" + path + "'";
    auto fail = [&](const std::string& why) {
        *error = "cannot read " + what + ": " + why;
        return false;
    };
    std::FILE* file = path.empty() ? stdin : std::fopen(path.c_str(), "rb");
    if (!file)
        return fail(std::strerror(errno));
    // Read errors come back as a closed file, never as an exception or a hang on a folder.
    struct stat info{};
    // Asked of the open stream rather than the path, so it describes the very thing that would be
    // read. For a folder the read loop is skipped altogether.
    const bool folder = fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
    std::string bytes;
    bool tooLarge = false;
    char buffer[65536];
    size_t n = 0;
    while (!folder && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Tested before the append, so bytes never grows past the limit however long the input is.
        // Exactly 16777216 bytes still pass; one more is too large.
        if (bytes.size() + n > kMaxBytes) {
            tooLarge = true;
            break;
        }
        bytes.append(buffer, n);
    }
    // errno is saved here because fclose below may change it.
    const int readError = std::ferror(file) ? errno : 0;
    // Standard input was not opened here, so it is left open.
    if (file != stdin)
        std::fclose(file);
    if (folder)
        return fail("it is a folder");
    if (tooLarge)
        return fail("it is larger than " + std::to_string(kMaxBytes >> 20) + " MB");
    if (readError)
        return fail(std::strerror(readError));
    *text = std::move(bytes);
    return true;
}

HostScript HostScript::Parse(const std::string& text)
{
    HostScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Blank and comment lines are counted as well, so the number in a message is the one an editor
    // shows. A last line without a newline is still read.
    while (std::getline(in, line))
        script.ParseLine(line, ++number);
    return script;
}

// Adds one command, or one error, or nothing for a blank or comment line. Each check that fails
// returns at once, which keeps it to one message per bad line and keeps a half-filled command out
// of the list.
void HostScript::ParseLine(const std::string& raw, int number)
{
    const std::string line = StripComment(raw);
    if (line.empty())
        return;

    // The line is not empty and has no blanks at its ends, so there is at least one word and
    // words[0] below exists.
    std::vector<std::string> words;
    {
        std::istringstream split(line);
        std::string word;
        while (split >> word)
            words.push_back(word);
    }
    const std::string& name = words[0];
    // The arguments as typed, with the spaces between them kept; words loses those. This works
    // because the trimmed line begins with the name itself.
    const std::string rest = Trim(line.substr(name.size()));
    const std::string where = "script:" + std::to_string(number) + ": ";

    const CommandForm* form = nullptr;
    for (const CommandForm& f : kForms)
        if (name == f.name)
            form = &f;
    if (!form) {
        m_errors.push_back(where + "unknown command '" + name + "'");
        return;
    }

    ScriptCommand command;
    command.kind = form->kind;
    command.line = number;
    // The name is not counted, so the arguments are words[1] to words[argc]. Each case checks argc
    // before it indexes words.
    const size_t argc = words.size() - 1;
    // Reports the wrong shape of a line. It returns nothing, like ParseLine, so a case can leave
    // with "return usage();".
    auto usage = [&]() {
        m_errors.push_back(where + "'" + name + "' takes " + (*form->usage ? form->usage : "nothing")
                           + ", got '" + line + "'");
    };
    auto numberAt = [&](size_t index, float* value) {
        if (ParseNumber(words[index], value))
            return true;
        m_errors.push_back(where + "'" + name + "': '" + words[index] + "' is not a number");
        return false;
    };
    // Reports its own error, as numberAt does, so a caller just returns on false. zeroAllowed
    // separates the two users: "wait 0" is accepted, while a drag given 0 seconds is refused. Both
    // stop at kMaxSeconds, which itself is allowed.
    auto secondsAt = [&](size_t index, float* value, bool zeroAllowed) {
        if (!numberAt(index, value))
            return false;
        if ((zeroAllowed ? *value >= 0.0f : *value > 0.0f) && *value <= kMaxSeconds)
            return true;
        m_errors.push_back(where + "'" + name + "': seconds must be " + (zeroAllowed ? "from 0" : "above 0")
                           + " to " + std::to_string(int(kMaxSeconds)) + ", got '" + words[index] + "'");
        return false;
    };

    switch (form->kind) {
    case Kind::Wait:
        if (argc != 1)
            return usage();
        if (!secondsAt(1, &command.seconds, true))
            return;
        break;
    case Kind::Frames: {
        if (argc != 1)
            return usage();
        const std::string& word = words[1];
        // At most nine digits, so the value fits a long even where that has 32 bits and strtol
        // cannot overflow. Signs, points and exponents fail the digit test, become -1 and meet the
        // range error below.
        const bool digits = !word.empty() && word.size() <= 9
                            && word.find_first_not_of("0123456789") == std::string::npos;
        const long n = digits ? std::strtol(word.c_str(), nullptr, 10) : -1;
        if (n < 0 || n > kMaxFrames) {
            m_errors.push_back(where + "'frames' wants a whole number from 0 to " + std::to_string(kMaxFrames)
                               + ", got '" + word + "'");
            return;
        }
        command.frames = int(n);
        break;
    }
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
        if (argc != 2)
            return usage();
        // The || stops at the first bad number, so "tap a b" gives one error, for 'a'.
        if (!numberAt(1, &command.x1) || !numberAt(2, &command.y1))
            return;
        break;
    case Kind::Drag:
        if (argc != 4 && argc != 5)
            return usage();
        if (!numberAt(1, &command.x1) || !numberAt(2, &command.y1) || !numberAt(3, &command.x2)
            || !numberAt(4, &command.y2))
            return;
        // The default goes in first and the optional fifth argument overwrites it.
        command.seconds = kDefaultDragSeconds;
        if (argc == 5 && !secondsAt(5, &command.seconds, false))
            return;
        break;
    case Kind::Back:
    case Kind::Background:
    case Kind::Foreground:
        if (argc != 0)
            return usage();
        break;
    case Kind::Login:
    case Kind::Video:
    case Kind::Pay: {
        if (argc != 1)
            return usage();
        const AnswerWord* found = nullptr;
        for (const AnswerWord& entry : kAnswers)
            if (words[1] == entry.word)
                found = &entry;
        if (!found) {
            m_errors.push_back(where + "'" + name + "': answer must be success, failure, none or missing, got '"
                               + words[1] + "'");
            return;
        }
        command.answer = found->answer;
        break;
    }
    case Kind::HostMethod: {
        if (argc != 2)
            return usage();
        // Checked against the bridge's own list, so a misspelt method is an error at parse time
        // and not a step that quietly changes nothing.
        const auto& names = DesktopHostBridge::MethodNames();
        if (std::find(names.begin(), names.end(), words[1]) == names.end()) {
            m_errors.push_back(where + "'method': the host has no method '" + words[1] + "'");
            return;
        }
        if (words[2] != "missing" && words[2] != "present")
            return usage();
        command.text = words[1];
        command.missing = words[2] == "missing";
        break;
    }
    case Kind::Ready: {
        if (argc != 2)
            return usage();
        if (!DesktopHostBridge::IsReadinessMethod(words[1])) {
            m_errors.push_back(where + "'ready': '" + words[1]
                               + "' is not a readiness method (ReadyAdmobVideo, IsZephVideoReadyMeg)");
            return;
        }
        float value = 0;
        if (!numberAt(2, &value))
            return;
        // Numbers come in as float, so the whole-number rule is tested by value: "3e2" is accepted
        // as 300 and "2.5" is refused. The bound of 1e9 keeps the cast to int below in range.
        if (value != std::floor(value) || std::fabs(value) > 1e9f) {
            m_errors.push_back(where + "'ready': wants a whole number, got '" + words[2] + "'");
            return;
        }
        command.text = words[1];
        command.value = int(value);
        break;
    }
    case Kind::UserId:
    case Kind::ExpectNode:
    case Kind::Screenshot:
        // The rest of the line, spaces and all: ids and node names are data.
        if (rest.empty())
            return usage();
        command.text = rest;
        break;
    case Kind::DumpTree:
    case Kind::DumpStore:
    case Kind::DumpLog:
        if (argc != 1)
            return usage();
        // The table has one row for dump, so the kind taken from it is provisional and the
        // argument sets the real one.
        if (words[1] == "tree")
            command.kind = Kind::DumpTree;
        else if (words[1] == "store")
            command.kind = Kind::DumpStore;
        else if (words[1] == "log")
            command.kind = Kind::DumpLog;
        else
            return usage();
        break;
    }
    // Reached only by a line that passed all of its checks.
    m_commands.push_back(command);
}
