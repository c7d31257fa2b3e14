// The CSV of a catalogue split into its records and cells.

#include "cli/csv_records.h"

#include <gtest/gtest.h>

namespace {

// Holds cli::SplitCsv to the records it puts in the caller's list and to what it returns: nullopt
// when the text splits, else a message naming the row.
TEST(CsvRecords, SplitsRecordsAndCellsAsASpreadsheetWritesThem) {
    struct Case {
        std::string name, text;
        std::vector<cli::CsvRecord> records;
    };
    // A blank line gives a record of one empty cell, while "," gives two. A line end at the very
    // end starts no further record.
    for (const Case& each : std::vector<Case>{
             {"LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
             {"CR LF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
             {"no line end at the end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
             {"a byte order mark",
              "\xEF\xBB\xBF"
              "a\n1\n",
              {{"a"}, {"1"}}},
             {"blank cells and lines", "a,,b\n\n,\n", {{"a", "", "b"}, {""}, {"", ""}}},
             {"quoted cells", "\"a,b\",\"say \"\"hi\"\"\"\r\n", {{"a,b", "say \"hi\""}}},
             {"a line end in quotes", "\"two\r\nlines\",x\n", {{"two\r\nlines", "x"}}},
             {"an empty quoted cell", "\"\",x\n", {{"", "x"}}},
         }) {
        SCOPED_TRACE(each.name);
        std::vector<cli::CsvRecord> records;
        EXPECT_EQ(cli::SplitCsv(each.text, records), std::nullopt);
        EXPECT_EQ(records, each.records);
    }
}

TEST(CsvRecords, NamesTheRecordOfAQuoteLeftOpen) {
    std::vector<cli::CsvRecord> records;
    // Rows count from 1, and the open quote swallows the line ends after it, so the row named is
    // where the quote opened.
    EXPECT_EQ(cli::SplitCsv("a\n\"1,2\n3\n", records), "row 2: a quote is not closed");
}

}  // namespace
