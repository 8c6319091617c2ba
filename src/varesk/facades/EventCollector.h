#pragma once

#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/storage/Value.h"

namespace varesk {

/// The client of the event-collection service: it queues events by collection and uploads them in batches.
class EventCollector {
public:
    EventCollector(std::string projectId, std::string writeKey)
        : _projectId(std::move(projectId)), _writeKey(std::move(writeKey)) {}

    /// Stamps the event with the present time.
    void add(const std::string& collection, const platform::Value::Object& properties);

    /// Posts what is queued, if there is an address and consent, and forgets it either way.
    void submit();

private:
    std::string _projectId;
    std::string _writeKey;
    platform::OrderedMap<platform::Value::Array> _queues;
};

}  // namespace varesk
