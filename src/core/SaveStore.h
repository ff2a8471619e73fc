#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Util {

/// Held by whoever reads or replaces the save as a whole. SaveStore takes it itself.
inline std::mutex saveFileLock;

} // namespace Util

/// The save and its backup as whole files. Each is replaced atomically, and only a save that loads ever
/// becomes the backup. What loads is known to the shell, which lends that knowledge as
/// Global::isLoadableSave.
namespace SaveStore {

bool HasSave();
bool HasBackup();

/// The bytes of the save; nothing when there is none or it cannot be read.
std::optional<std::string> Read();

/// Makes these bytes the save and the former save the backup, unless Global::dontSave is set. Any thread may
/// call this. A backup that cannot be written is logged, and the former backup stays. Throws
/// std::system_error, and then the save is as it was.
void Write(std::string_view container);

/// Puts a download in the place of the save, which becomes the backup, and stops all further saving. False,
/// with the save as it was and saving going on, when the download does not load or cannot be written.
[[nodiscard]] bool Restore(std::string_view download);

/// Moves an unreadable save aside and puts the backup in its place, if that loads. Otherwise there is no
/// save afterwards. Stops all further saving; false when a file operation failed.
bool RestoreBackup();

} // namespace SaveStore
