#pragma once

/// Whether the date has changed since the profile's lastEnterTime.
bool IsNewDay();

/// Sets the daily counters afresh. The caller moves lastEnterTime.
void handleNewDay();
