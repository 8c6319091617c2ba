/*
 * Keeps one destroy function per singleton type in order of creation and runs them from the back.
 */
#include "platform/core/Singleton.h"

#include <vector>

namespace platform {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::registerSingleton(void (*destroy)()) {
    // A type that was reset and made again moves to the youngest place instead of being listed
    // twice.
    std::erase(destroyers(), destroy);
    destroyers().push_back(destroy);
}

void destroySingletons() {
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}

}  // namespace platform
