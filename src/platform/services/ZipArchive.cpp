#include "platform/services/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>

#include "platform/core/Error.h"

namespace platform {
namespace {

void require(bool succeeded) {
    if (!succeeded) throw Error("Cannot build a ZIP archive");
}

}  // namespace

std::string zipOneFile(const std::string& name, std::string_view content, std::int64_t wallTime) {
    using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
    const Source output(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    const Source entry(zip_source_buffer_create(content.data(), content.size(), 0, nullptr), &zip_source_free);
    require(output && entry);

    // The archive takes over one reference to each source that it accepts, hence the two `keep`s.
    zip_t* archive = zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr);
    require(archive);
    zip_source_keep(output.get());
    const bool added = zip_file_add(archive, name.c_str(), entry.get(), 0) == 0;
    if (added) zip_source_keep(entry.get());
    // The entry unpacks as a file that only the player may read, as the file that it came from was.
    constexpr zip_uint32_t PRIVATE_FILE = (S_IFREG | 0600) << 16;
    const bool closed = added && zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0) == 0 &&
                        zip_file_set_mtime(archive, 0, wallTime / 1000, 0) == 0 &&
                        zip_file_set_external_attributes(archive, 0, 0, ZIP_OPSYS_UNIX, PRIVATE_FILE) == 0 &&
                        zip_close(archive) == 0;
    if (!closed) zip_discard(archive);

    zip_stat_t status;
    require(closed && zip_source_stat(output.get(), &status) == 0 && zip_source_open(output.get()) == 0);
    std::string bytes(status.size, '\0');
    require(zip_source_read(output.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(output.get());
    return bytes;
}

}  // namespace platform
