#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varesk::skeletal {

/// Shared records by name, in the order in which the names first came. Throughout the skeletal runtime, an empty text
/// stands for no name.
template <class Record>
class DataList {
public:
    using RecordPtr = std::shared_ptr<Record>;

    /// A replaced record keeps its place. Does nothing without a record or a name.
    void addData(RecordPtr record, std::string_view name) {
        if (!record || name.empty()) return;
        if (_records.insert_or_assign(std::string(name), std::move(record)).second) dataNames.emplace_back(name);
    }

    RecordPtr getData(std::string_view name) const {
        const auto found = _records.find(name);
        return found == _records.end() ? nullptr : found->second;
    }

    RecordPtr getDataAt(std::size_t index) const {
        return index < dataNames.size() ? getData(dataNames[index]) : nullptr;
    }

    /// The record of that name, added first when there is none.
    RecordPtr getOrAdd(std::string_view name) {
        auto record = getData(name);
        if (!record) addData(record = std::make_shared<Record>(), name);
        return record;
    }

    void removeDataByName(const std::string name) {
        if (_records.erase(name) > 0) std::erase(dataNames, name);
    }

    void removeData(const RecordPtr& record) {
        const auto name = std::ranges::find(dataNames, record, [this](const auto& key) { return getData(key); });
        if (name != dataNames.end()) removeDataByName(*name);
    }

    void dispose() { *this = {}; }

    /// May be reordered freely.
    std::vector<std::string> dataNames;

private:
    std::map<std::string, RecordPtr, std::less<>> _records;
};

}  // namespace varesk::skeletal
