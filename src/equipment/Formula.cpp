/*
 * Builds a recipe row from the database and hands its three ids to an archive by name.
 */
#include "equipment/Formula.h"

#include "core/Archive.h"
#include "core/SqliteService.h"

Formula Formula::FromRow(const SqlRow& row) {
    return {row.Int("id"), row.Int("itemID"), row.Int("meterialID")};
}

void Formula::Serialize(Archive& archive) {
    archive.Field("id", id).Field("itemID", itemID).Field("meterialID", meterialID);
}
