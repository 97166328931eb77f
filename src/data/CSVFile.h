#pragma once

#include <string>
#include <vector>

// A comma-separated table read whole into rows of text fields. It treats every
// line alike; the data files' header row and label column are the readers' affair.
class CSVFile
{
public:
    explicit CSVFile(const std::string& separator = ",");

    // Resolves the name by the search paths and appends the file's rows.
    // False, and the table unchanged, when there is nothing to read.
    bool openFile(const std::string& path);
    // Appends the rows of a text as if it were a file's content; false for "".
    bool parseText(const std::string& text);

    // "" for any cell outside the table.
    const std::string& getData(int row, int col) const;
    // First row whose field in col equals text (a missing cell counts as ""), or -1.
    int findColsData(int col, const std::string& text) const;
    int getRows() const;
    int getCols(int row) const;    // 0 for a row outside the table

    // Decimal conversion of a cell: leading blanks, optional sign, digits up to
    // the first other character; anything else reads as 0. Saturates at the int
    // range where a plain atoi would overflow.
    static int toInt(const std::string& text);
    int getInt(int row, int col) const { return toInt(getData(row, col)); }

private:
    void ParseLine(const std::string& line, size_t begin, size_t end);

    std::string m_separator;
    std::vector<std::vector<std::string>> m_rows;
};
