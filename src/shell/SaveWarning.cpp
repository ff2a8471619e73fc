/*
 * Turns the outcome of a save into a floating message, and measures the pause between messages
 * from the last one shown.
 */
#include "shell/SaveWarning.h"

#include "core/Prompter.h"
#include "core/TimeManager.h"

namespace {

std::string_view WarningFor(SaveFailure failure) {
    switch (failure) {
    case SaveFailure::DiskFull: return "存档失败:磁盘已满,进度没有保存";
    case SaveFailure::FolderReadOnly: return "存档失败:存档文件夹无法写入,进度没有保存";
    case SaveFailure::None:
    case SaveFailure::Unknown: break;
    }
    return "存档失败,进度没有保存";
}

} // namespace

void SaveWarning::Hear(SaveFailure failure) {
    if (failure == SaveFailure::None) {
        lastWarned.reset();
        return;
    }
    const GameTime now = TimeManager::WebTime;
    // A clock that was set back counts as a minute gone.
    if (lastWarned && now >= *lastWarned && now - *lastWarned < Quiet)
        return;
    // Failures that were held back do not move this mark: of failures at 0, 30 and 60 seconds, the
    // first and the third are told.
    lastWarned = now;
    Util::ShowFloatMsg(std::string(WarningFor(failure)));
}
