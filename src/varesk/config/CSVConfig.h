#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Singleton.h"
#include "varesk/config/CSVRow.h"
#include "varesk/config/TextConfig.h"

namespace varesk {

class StringReader;

/// Base of the table readers. It keeps the rows of the last load by their id, in the file's order; a reader overrides
/// `processRows`, calls the base and builds its records from `_config`.
class CSVConfig : public TextConfig {
public:
    std::vector<std::string> getAllIds() const { return _config.keys(); }
    const platform::OrderedMap<CSVRow>& get_rows() const { return _config; }

protected:
    virtual void processRows(StringReader& reader, std::string_view idColumn);

    platform::OrderedMap<CSVRow> _config;

private:
    void parse(std::string_view text) override;
};

/// Gives a table its one instance a run: `class UnitsConfig : public CSVConfig, public Singleton<UnitsConfig>`.
template <class Table>
struct Singleton {
    static Table& get_instance() { return platform::singleton<Table>(); }
    static Table& getInstance() { return get_instance(); }
    static void reset() { platform::resetSingleton<Table>(); }
};

}  // namespace varesk
