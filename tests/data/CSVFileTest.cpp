/*
 * Feeds text and temporary package files to CSVFile and compares the resulting rows, which may
 * differ in length. Text goes in through parseText or openFile, and the cells come back as text or
 * as integers. A carriage return is kept in the cell, so much of what is checked here is how the
 * rest of the class copes with it.
 */
#include "data/CSVFile.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TempAssets.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Asks for the column count row by row, so short rows stay short in the result.
Rows AllRows(const CSVFile& csv)
{
    Rows rows;
    for (int r = 0; r < csv.getRows(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < csv.getCols(r); ++c)
            rows.back().push_back(csv.getData(r, c));
    }
    return rows;
}

struct ParseCase
{
    const char* text;
    Rows rows;
};

// Empty lines are dropped, but a line holding just a carriage return is not empty and becomes a
// row of its own. A quote is special only at the start of a field: there it protects separators,
// and a doubled one stands for a single quote. Without a closing quote the field runs to the end
// of the text.
const ParseCase kParseCases[] = {
    {"h1,h2\n\n1,2", {{"h1", "h2"}, {"1", "2"}}},
    {"\n\na\n\n\nb\n", {{"a"}, {"b"}}},
    {"a,b\r\n\r\n1,2\r\n", {{"a", "b\r"}, {"\r"}, {"1", "2\r"}}},
    {"a,b,", {{"a", "b", ""}}},
    {",", {{"", ""}}},
    {" a , b ", {{" a ", " b "}}},
    {"\"x,y\",z", {{"x,y", "z"}}},
    {"\"say \"\"hi\"\"\",2", {{"say \"hi\"", "2"}}},
    {"\"abc", {{"abc"}}},
    {"\"a,b", {{"a,b"}}},
    {"\"ab\"cd,e", {{"abcd", "e"}}},
    {"1,\"\",3", {{"1", "", "3"}}},
    {"x\"y,z", {{"x\"y", "z"}}},
};

} // namespace

TEST(CSVFile, SplitsLinesAndFields)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.text);
        CSVFile csv;
        EXPECT_TRUE(csv.parseText(c.text));
        EXPECT_EQ(AllRows(csv), c.rows);
    }
}

TEST(CSVFile, EveryCharacterOfTheSeparatorEndsAField)
{
    CSVFile csv(",;");
    csv.parseText("a;b,c");
    EXPECT_EQ(AllRows(csv), (Rows{{"a", "b", "c"}}));
}

TEST(CSVFile, CellsOutsideTheTableReadEmpty)
{
    CSVFile csv;
    csv.parseText("a,b\nc");
    EXPECT_EQ(csv.getData(-1, 0), "");
    EXPECT_EQ(csv.getData(0, -1), "");
    EXPECT_EQ(csv.getData(2, 0), "");
    EXPECT_EQ(csv.getData(0, 2), "");
    EXPECT_EQ(csv.getData(1, 1), "");      // rows may be shorter than others
    EXPECT_EQ(csv.getCols(5), 0);
    EXPECT_EQ(csv.getInt(7, 7), 0);
}

TEST(CSVFile, FindColsDataMatchesWholeCellsAndMissingCellsAsEmpty)
{
    CSVFile empty;
    EXPECT_EQ(empty.findColsData(0, "x"), -1);

    CSVFile csv;
    csv.parseText("id,name\n1,ab\n2\n3,ab");
    EXPECT_EQ(csv.findColsData(1, "ab"), 1);
    EXPECT_EQ(csv.findColsData(1, "a"), -1);
    // Row 2 has a single cell, so its missing second cell matches the empty text.
    EXPECT_EQ(csv.findColsData(1, ""), 2);
    EXPECT_EQ(csv.findColsData(-1, ""), 0);
}

// Leading blanks and a sign are accepted, reading stops at the first other character, and values
// beyond the range of int are held at its limits.
TEST(CSVFile, CellsConvertLikeADecimalReaderWithoutOverflow)
{
    struct Case { const char* text; int value; };
    const Case cases[] = {
        {"12\r", 12}, {"  -7x", -7}, {"+3", 3}, {"abc", 0}, {"", 0}, {"\r", 0},
        {"4.9", 4}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CSVFile::toInt(c.text), c.value);
    }
}

TEST(CSVFile, OpensAPackageFileByItsName)
{
    TempAssets assets;
    assets.Write("Data/T.csv", "h1,h2\r\n\r\n1,2\r\n");
    CSVFile csv;
    ASSERT_TRUE(csv.openFile("Data/T.csv"));
    // The blank line between header and data counts because of its carriage return, so the data
    // sits in row 2.
    EXPECT_EQ(csv.getRows(), 3);
    EXPECT_EQ(csv.getData(2, 1), "2\r");
    EXPECT_EQ(csv.getInt(2, 1), 2);
}

TEST(CSVFile, MissingOrEmptyFileLeavesTheTableEmpty)
{
    TempAssets assets;
    assets.Write("Data/Empty.csv", "");
    for (const char* name : {"Data/None.csv", "Data/Empty.csv", ""}) {
        SCOPED_TRACE(name);
        CSVFile csv;
        EXPECT_FALSE(csv.openFile(name));
        EXPECT_EQ(csv.getRows(), 0);
        EXPECT_EQ(csv.getData(1, 1), "");
    }
}

TEST(CSVFile, NulByteEndsTheText)
{
    TempAssets assets;
    // The explicit length of 12 takes in the bytes after the NUL, where a plain C string would
    // stop.
    assets.Write("Data/Nul.csv", std::string("a,b\nc,d\0\ne,f", 12));
    CSVFile csv;
    ASSERT_TRUE(csv.openFile("Data/Nul.csv"));
    EXPECT_EQ(AllRows(csv), (Rows{{"a", "b"}, {"c", "d"}}));
}

TEST(CSVFile, SecondFileAppendsItsRows)
{
    TempAssets assets;
    assets.Write("A.csv", "a\n");
    assets.Write("B.csv", "b\n");
    CSVFile csv;
    csv.openFile("A.csv");
    csv.openFile("B.csv");
    // Opening a second file doesn't clear the first, so use a new object for a fresh table.
    EXPECT_EQ(AllRows(csv), (Rows{{"a"}, {"b"}}));
}
