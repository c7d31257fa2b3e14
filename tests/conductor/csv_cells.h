#pragma once
// The cells of a committed CSV file, for the tests that hold a compiled-in table to it: cells
// parted by commas, a cell in double quotes may hold commas, and "" in it is one quote.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace conductor::testing_support {

inline std::vector<std::string> CsvCells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const char c = line[index];
        if (quoted && c == '"' && index + 1 < line.size() && line[index + 1] == '"') {
            cells.back() += '"';
            ++index;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// Every line's cells; nothing when the file cannot be read.
inline std::vector<std::vector<std::string>> ReadCsv(const char* path) {
    std::ifstream file(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
        rows.push_back(CsvCells(line));
    }
    return rows;
}

// The rows after the header of a committed table, each with a cell per column; a file that cannot
// be read, another header or a row of another width fails the test.
inline std::vector<std::vector<std::string>> DataRows(const char* path,
                                                      const std::vector<std::string>& header) {
    std::vector<std::vector<std::string>> rows = ReadCsv(path);
    if (rows.empty()) {
        ADD_FAILURE() << "cannot read " << path;
        return rows;
    }
    EXPECT_EQ(rows.front(), header) << path;
    rows.erase(rows.begin());
    for (std::vector<std::string>& row : rows) {
        EXPECT_EQ(row.size(), header.size()) << path << ": " << row.front();
        row.resize(header.size());
    }
    return rows;
}

}  // namespace conductor::testing_support
