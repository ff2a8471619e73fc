#pragma once

#include <nlohmann/json_fwd.hpp>

#include <random>
#include <string>

/// Turns the game that has been started into a small late one that has recruits, mail and an assist character
/// too, so that its save holds every kind of record.
void MakeGameWorthDamaging();

/// Replaces, removes or repeats one or two values somewhere in a save's document, and describes the changes.
std::string DamageDocument(nlohmann::ordered_json& document, std::mt19937& random);
