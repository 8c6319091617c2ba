#pragma once

#include "varesk/config/CSVConfig.h"

namespace currentGame {

/// The base of the game's table readers, each of which exists once and builds one object from every row, in the
/// order of the file.
template <class Table>
class TableReader : public varesk::CSVConfig, public varesk::Singleton<Table> {
protected:
    virtual void build(const varesk::CSVRow& row) = 0;

    void processRows(varesk::StringReader& reader, std::string_view idColumn) override {
        CSVConfig::processRows(reader, idColumn);
        for (const auto& [id, row] : _config) build(row);
    }
};

}  // namespace currentGame
