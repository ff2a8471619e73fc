#pragma once

#include <cstdint>

namespace DialogView {

/// Renames a hero of the party for a rename card.
void OpenChangeNameDialog(int32_t heroID);

} // namespace DialogView
