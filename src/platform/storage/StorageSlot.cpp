/*
 * Holds a slot's entries in memory, fills them once from the file or its backup, and saves them
 * through a FileWriter. The constructor judges what was read, and settle() chooses between the two
 * files when the main one is not whole. After that set() changes memory only, until flush() or
 * flushInBackground() hands the entries to the writer, whose outcomes come back through report()
 * or, at the end, finishWrites(). Two flags hold saves back: _keepPending until the damaged bytes
 * are copied away, and _laterVersionFound for the rest of the run.
 */
#include "platform/storage/StorageSlot.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Terminal.h"
#include "platform/services/DateText.h"
#include "platform/services/Notices.h"
#include "platform/storage/BoundedRead.h"
#include "platform/storage/DataFolderClaim.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/VersionEntry.h"

namespace platform {
namespace {

// Text that does not parse gives a Value that is no object, which judgeFile() takes for damage
// like any other wrong shape.
Value parseOrNull(std::string_view text) {
    try {
        return Value::fromJson(text);
    } catch (const Error&) {
        return {};
    }
}

// Frees the name, unlike copyAside(), which leaves the file where it is. This line goes to the
// terminal; the player's notice comes from warnOf().
void moveAside(const std::filesystem::path& file, std::string_view why = "") {
    DataFolderClaim::holdFor(file);
    printLine(
        fmt::format("{} is damaged{} and was set aside as {}", file.string(), why, files::setAside(file).string()));
}

// Writes the bytes that were read earlier, not what the file holds by now.
void copyAside(const std::filesystem::path& file, std::string_view bytes) {
    DataFolderClaim::holdFor(file);
    printLine(fmt::format("{} is damaged and was copied to {}", file.string(), files::keepCopy(file, bytes).string()));
}

/// A wall time for the player: its date too, unless that is today's.
std::string momentText(std::int64_t time) {
    // Days are compared as calendar dates, so a save at 23:59 is shown with its date two minutes
    // later.
    constexpr const char* DAY = "%Y-%m-%d";
    if (dateText(time, DAY) == dateText(wallTime(), DAY)) return dateText(time, "%H:%M:%S");
    return dateText(time, "%H:%M:%S on %Y-%m-%d");
}

}  // namespace

// Reads without a version, so the files are not checked for a later one and markVersion() adds
// nothing to them.
StorageSlot::StorageSlot(const std::string& name, std::string subject, const Judge& judge)
    : StorageSlot(SlotFiles::read(name), std::move(subject), judge) {}

// `_foundBytes` takes a copy, because the body moves the same bytes on into judgeFile(); the
// writer gets that copy later as what the file held at the start.
StorageSlot::StorageSlot(SlotFiles found, std::string subject, const Judge& judge)
    : _file(std::move(found.file)),
      _backup(std::move(found.backup)),
      _subject(std::move(subject)),
      _version(std::move(found.version)),
      _foundBytes(found.fileBytes) {
    warnOfOthers(found);
    Reading main = judgeFile(_file, std::move(found.fileBytes), found.fileTooLarge, judge);
    // A whole file ends the matter: the backup is not judged, so even a damaged one stays where it
    // is.
    if (main.found == Found::WHOLE) {
        _entries = std::move(main.entries);
        // Kept because the owner of the content may still find damage in it later and call
        // keepAsRead().
        _unkeptBytes = std::move(main.bytes);
        return;
    }
    // Thrown only now, since a backup that cannot be read does not matter while the file is whole.
    if (found.backupFailure) std::rethrow_exception(found.backupFailure);
    Reading backup = judgeFile(_backup, std::move(found.backupBytes), found.backupTooLarge, judge);
    // Neither file exists for the player, as at a first start, so there is nothing to warn of.
    if (main.found == Found::NOTHING && backup.found == Found::NOTHING) return;
    settle(main, backup);
}

// Sorts one file into nothing, damaged, part or whole. A damaged file is moved aside right here,
// but one that is readable in part stays, since settle() must first know whether it will be used.
StorageSlot::Reading StorageSlot::judgeFile(const std::filesystem::path& file, std::optional<std::string> text,
                                            bool tooLarge, const Judge& judge) {
    if (tooLarge) {
        // The shift turns bytes into MiB: 8388608 >> 20 is 8.
        moveAside(file, fmt::format(" (it holds more than {} MiB, which no save comes near)",
                                    files::MOST_SLOT_FILE_BYTES >> 20));
        return {Found::DAMAGED, {}, {}};
    }
    if (!text) return {};
    // Braces evaluate their values from left to right, so the text is parsed before it is moved
    // away.
    Reading reading{Found::DAMAGED, parseOrNull(*text), std::move(*text)};
    if (reading.entries.as<Value::Object>()) {
        // Without a judge, any JSON object counts as whole.
        switch (judge ? judge(reading.entries) : Readability::WHOLE) {
            case Readability::NONE: break;
            case Readability::PART: reading.found = Found::PART; break;
            case Readability::WHOLE: reading.found = Found::WHOLE; break;
        }
    }
    // Reached by text that does not parse, by JSON that is no object, and by an object the judge
    // can use nothing of.
    if (reading.found == Found::DAMAGED) moveAside(file);
    return reading;
}

// Prefers a whole backup, then the readable part of the file, then that of the backup. With a file
// readable in part and a whole backup, the file is moved aside and the backup loaded; with both
// readable in part, the file is loaded and copied aside, and the backup is moved away.
void StorageSlot::settle(Reading& main, Reading& backup) {
    Reading* chosen = backup.found == Found::WHOLE  ? &backup
                      : main.found == Found::PART   ? &main
                      : backup.found == Found::PART ? &backup
                                                    : nullptr;
    // The damaged file in use stays in its place, so that a start cut short finds it again, until a save mends it.
    for (const auto& [reading, file] : {std::pair{&main, &_file}, std::pair{&backup, &_backup}}) {
        // A damaged file was moved by judgeFile() already, and a whole one needs no copy.
        if (reading->found != Found::PART) continue;
        if (reading != chosen) {
            moveAside(*file);
        } else {
            copyAside(*file, reading->bytes);
        }
    }
    const auto isDamaged = [](const Reading& reading) {
        return reading.found == Found::DAMAGED || reading.found == Found::PART;
    };
    // False when the file is merely missing and its backup is whole; the notice then says
    // "missing" and speaks of no kept file.
    const bool damaged = isDamaged(main) || isDamaged(backup);
    std::string outcome = "a new one was started";
    if (chosen) {
        _entries = std::move(chosen->entries);
        if (chosen->found == Found::WHOLE) {
            _unkeptBytes = std::move(chosen->bytes);
            outcome = "its backup was loaded";
        } else {
            outcome =
                chosen == &main ? "what could be read of it was loaded" : "what could be read of its backup was loaded";
        }
    }
    warnOf(damaged ? "damaged" : "missing", outcome, damaged);
    // Otherwise every start before the next save would find the file missing, and say so.
    if (chosen == &backup) flush();
}

void StorageSlot::warnOfOthers(const SlotFiles& found) const {
    if (const auto& others = found.fileOfOthers) {
        Notices::get_instance().warn(fmt::format(
            "{} belongs to {}, not to you, so it was not read as your {}, and your {} cannot be saved until it is "
            "moved away.{}",
            _file.string(), others->owner, _subject, _subject, others->wayAround));
    }
    if (const auto& others = found.backupOfOthers) {
        const std::string what =
            others->isLink ? fmt::format("is a link made by {}, not by you, so it was not followed", others->owner)
                           : fmt::format("belongs to {}, not to you, so it was not read", others->owner);
        Notices::get_instance().warn(
            fmt::format("{} {} as the backup of your {}, and no backup is kept while it is "
                        "there.{}",
                        _backup.string(), what, _subject, others->wayAround));
    }
    for (const auto& [folder, owner] : found.othersFolders) {
        Notices::get_instance().warn(fmt::format(
            "The folder {} belongs to {}, not to you, so that user may remove your {} or put another in its place. "
            "To keep it safe, start the game with --data-dir and a folder of your own.",
            folder.string(), owner, _subject));
    }
}

// For content that passed the judge and proved damaged later. The bytes are let go only after the
// copy has succeeded; if it fails, they stay for keepBeforeReplacing() to try again. A second call
// does nothing, as the bytes are then gone or the retry is pending.
void StorageSlot::keepAsRead() {
    if (!_unkeptBytes || _keepPending) return;
    try {
        copyAside(_file, *_unkeptBytes);
        warnOf("damaged", "what could be read of it was loaded", true);
        _unkeptBytes.reset();
    } catch (const StorageError& error) {
        _keepPending = true;
        _damageShown = true;
        _refusalShown = true;  // So that the next save tries again even when nothing has changed.
        _refusal = error.what();
        Notices::get_instance().warn(fmt::format(
            "Your {} was damaged, and could not be kept as it was. It is not replaced until it is kept; each save "
            "tries again.\n{}",
            _subject, error.what()));
    }
}

// Tells whether a save may go on. `_keepPending` is set only while `_unkeptBytes` holds something,
// so the bytes can be used without a test. A repeated failure goes to the terminal alone, since
// keepAsRead() has warned already, and its reason is stored for finishWrites().
bool StorageSlot::keepBeforeReplacing() {
    if (!_keepPending) return true;
    try {
        copyAside(_file, *_unkeptBytes);
    } catch (const StorageError& error) {
        printLine(fmt::format("{} is damaged and still cannot be kept, so it is not replaced: {}", _file.string(),
                              error.what()));
        _refusal = error.what();
        return false;
    }
    _keepPending = false;
    // Cleared so that a write failing after this is told as a new trouble.
    _refusalShown = false;
    _unkeptBytes.reset();
    Notices::get_instance().warn(fmt::format("Your damaged {} is kept in the data folder now.", _subject));
    return true;
}

void StorageSlot::warnOf(std::string_view state, std::string_view outcome, bool isKept) {
    // Only the first notice about kept damage is shown: after settle() has warned, a keepAsRead()
    // still makes its copy but stays silent. A "missing" notice does not use up the flag.
    if (isKept && std::exchange(_damageShown, true)) return;
    Notices::get_instance().warn(fmt::format("Your {} was {}, so {}.{}", _subject, state, outcome,
                                             isKept ? " The damaged file is kept in the data folder." : ""));
}

// An entry that is not there gives one shared empty Value, so the reference is valid either way.
// It may point into the entries, so copy the value if it must outlast a set().
const Value& StorageSlot::get(std::string_view entry) const {
    static const Value absent;
    const Value* found = _entries.find(entry);
    return found ? *found : absent;
}

void StorageSlot::set(std::string_view entry, Value value) {
    _entries.set(entry, std::move(value));
}

bool StorageSlot::flush() {
    // The version flag is tested first, so that once saving has stopped for good no further copy
    // is tried.
    if (_laterVersionFound || !keepBeforeReplacing()) return false;
    markVersion();
    writer().writeLater(_entries);
    // Waits for the writer, so the result is that of this save; flushInBackground() leaves it to a
    // later frame.
    return report(writer().finish().value_or(FileWriter::Outcome{}));
}

void StorageSlot::flushInBackground() {
    if (_laterVersionFound || !keepBeforeReplacing()) return;
    if (!_reporting) {
        // Registered once, at the first background save. The callback holds `this`, so the slot
        // must stay at its address while it is registered.
        _reporting = Scheduler::get_instance().everyFrame([this] {
            if (const auto outcome = writer().takeOutcome()) report(*outcome);
        });
    }
    markVersion();
    writer().writeLater(_entries);
}

// Must run before the entries are handed to the writer, or the file would not name the version
// that wrote it.
void StorageSlot::markVersion() {
    if (!_version.empty()) _entries.set(VERSION_ENTRY, _version);
}

FileWriter& StorageSlot::writer() {
    if (!_writer) {
        // Made at the first save, so a slot that is only read has no writer. The found bytes are
        // handed over and given up here, and the callback has its own copy of the path.
        _writer = std::make_unique<FileWriter>(_file, _backup,
                                               FileWriter::Start{_version, std::exchange(_foundBytes, std::nullopt),
                                                                 [file = _file] { DataFolderClaim::holdFor(file); }});
    }
    return *_writer;
}

// Returns a sentence only when the last save was refused. Without a new outcome an earlier refusal
// still counts, such as a damaged file that could not be kept.
std::optional<std::string> StorageSlot::finishWrites() {
    if (const auto outcome = _writer ? _writer->finish() : std::nullopt) {
        tellKept(*outcome);
        _refusalShown = !outcome->refusal.empty();  // The game is ending: a notice would not be seen.
        _laterVersionFound = _laterVersionFound || outcome->isLaterVersion;
        if (_refusalShown) {
            _refusal = outcome->refusal;
        } else {
            _lastWritten = wallTime();
        }
    }
    if (!_refusalShown) return std::nullopt;
    // Tested first, since saving stopped at that point and not just with the last write. After a
    // save at 14:05:09 today the text says that the play since 14:05:09 is lost.
    if (_laterVersionFound) {
        const std::string lost = _lastWritten ? fmt::format("the play since {} is lost", momentText(*_lastWritten))
                                              : std::string("nothing of this session is saved");
        return fmt::format(
            "the game ended, but it saved no more once another version's file took the place of your "
            "{}, so {}: {}",
            _subject, lost, _refusal);
    }
    const std::string lost =
        _lastWritten
            ? fmt::format("holds the game as it was at {}, and the play since then is lost", momentText(*_lastWritten))
            : std::string("holds nothing of this session, which is lost");
    return fmt::format("the game ended, but its last save failed, so your {} {}: {}", _subject, lost, _refusal);
}

void StorageSlot::tellKept(const FileWriter::Outcome& outcome) const {
    for (const std::filesystem::path& kept : outcome.kept) {
        Notices::get_instance().warn(fmt::format(
            "Your {} was replaced during play by a file that this game did not write, such as another machine's from "
            "a synced folder. That file is kept as {}, and this game saved over it. To play it instead, close the "
            "game and put it in place of {}.",
            _subject, kept.string(), _file.string()));
    }
}

// Turns a writer's outcome into the slot's state and at most one notice of refusal. Three failures
// in a row are told once; a success in between clears the flag, so the next failure is told again.
bool StorageSlot::report(const FileWriter::Outcome& outcome) {
    tellKept(outcome);
    if (outcome.refusal.empty()) {
        _refusalShown = false;
        // finishWrites() names this moment when it tells how much play was lost.
        _lastWritten = wallTime();
        return true;
    }
    _refusal = outcome.refusal;
    const bool isShown = std::exchange(_refusalShown, true);
    if (outcome.isLaterVersion) {
        // Told even after another refusal, since this one is for good.
        if (!std::exchange(_laterVersionFound, true)) {
            Notices::get_instance().warn(fmt::format(
                "Your {} could not be written, and this game saves no more, so that nothing replaces what another "
                "version saved.\n{}",
                _subject, outcome.refusal));
        }
    } else if (!isShown) {
        Notices::get_instance().warn(
            fmt::format("Your {} could not be written. The next save will try again.\n{}", _subject, outcome.refusal));
    }
    return false;
}

}  // namespace platform
