/*
 * Turns separated text into rows of string fields and answers cell lookups on them. openFile loads
 * the bytes and hands them to parseText, which cuts lines and has ParseLine append one row for
 * each to m_rows. Rows only accumulate, so a second load adds below the first. Lookups check their
 * indices and fall back to an empty value, which lets readers probe cells without asking for the
 * table size first.
 */
#include "data/CSVFile.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/FileUtils.h"

namespace {
const std::string kEmpty;
}

CSVFile::CSVFile(const std::string& separator)
    : m_separator(separator)
{
}

bool CSVFile::openFile(const std::string& path)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty())
        return false;
    const std::vector<uint8_t> data = files->getDataFromFile(full);
    // A NUL byte ends the text early, as a C string would.
    const void* nul = data.empty() ? nullptr : std::memchr(data.data(), 0, data.size());
    const size_t length = nul ? size_t(static_cast<const uint8_t*>(nul) - data.data()) : data.size();
    return parseText(std::string(reinterpret_cast<const char*>(data.data()), length));
}

bool CSVFile::parseText(const std::string& text)
{
    if (text.empty())
        return false;
    // Only line feeds break lines, and runs of them count as one, so empty lines
    // give no row; a carriage return stays in the line's last field.
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        if (end > begin)
            ParseLine(text, begin, end);
        begin = end + 1;
    }
    return true;
}

void CSVFile::ParseLine(const std::string& text, size_t begin, size_t end)
{
    std::vector<std::string> row;
    const char* sep = m_separator.c_str();
    // Any one character of m_separator divides fields, so ";," would split at both. The NUL test
    // is needed because strchr also finds the string's terminator.
    auto isSep = [&](char ch) { return ch != '\0' && std::strchr(sep, ch) != nullptr; };
    auto nextSep = [&](size_t from) {
        size_t e = from;
        while (e < end && !isSep(text[e]))
            ++e;
        return e;
    };

    size_t p = begin;
    for (;;) {
        std::string field;
        size_t e;
        // A quote is special only as the first character of a field. Inside, separators are plain
        // text and a doubled quote gives one; text between the closing quote and the next
        // separator is kept, so "a""b"c reads as a"bc.
        if (p < end && text[p] == '"') {
            e = p + 1;
            for (;;) {
                if (e >= end)
                    break;                     // unclosed: the rest of the line
                if (text[e] == '"') {
                    if (e + 1 < end && text[e + 1] == '"') {
                        field += '"';
                        e += 2;
                        continue;
                    }
                    const size_t after = e + 1;
                    e = nextSep(after);
                    field.append(text, after, e - after);
                    break;
                }
                field += text[e++];
            }
        } else {
            e = nextSep(p);
            field.assign(text, p, e - p);
        }
        // Pushed before the end test, so a line ending in a separator gets a last empty field:
        // "a," gives two.
        row.push_back(std::move(field));
        if (e >= end)
            break;
        p = e + 1;
    }
    m_rows.push_back(std::move(row));
}

// The result refers into the table or to kEmpty, so it must not outlive this object.
const std::string& CSVFile::getData(int row, int col) const
{
    if (row < 0 || col < 0 || size_t(row) >= m_rows.size())
        return kEmpty;
    const std::vector<std::string>& fields = m_rows[size_t(row)];
    if (size_t(col) >= fields.size())
        return kEmpty;
    return fields[size_t(col)];
}

int CSVFile::findColsData(int col, const std::string& text) const
{
    for (int r = 0; r < getRows(); ++r)
        if (getData(r, col) == text)
            return r;
    return -1;
}

int CSVFile::getRows() const
{
    return int(m_rows.size());
}

int CSVFile::getCols(int row) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return 0;
    return int(m_rows[size_t(row)].size());
}

int CSVFile::toInt(const std::string& text)
{
    // strtol clamps to the range of long, which may be wider than int, hence the two tests after
    // it.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}
