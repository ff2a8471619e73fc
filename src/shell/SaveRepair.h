#pragma once

class UserModel;

/// Migrates a save of an older version and mends the damage that such versions could leave. It runs at every
/// start but the first; the caller rebuilds the bonuses.
void errPrevent();

/// Marks the migrations as done. On a new profile they would take its gold and its settings for old ones.
void SkipMigrations(UserModel& user);
