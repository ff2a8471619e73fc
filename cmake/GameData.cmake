# Builds data.db from the SQL in assets/data: the schema first, then the tables in name order.
find_program(SQLITE3 sqlite3 REQUIRED)
file(GLOB tables CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/data/*.sql)
list(FILTER tables EXCLUDE REGEX "/schema\\.sql$")
set(scripts ${CMAKE_SOURCE_DIR}/assets/data/schema.sql ${tables})
list(TRANSFORM scripts REPLACE ".+" ".read '\\0'" OUTPUT_VARIABLE reads)

set(database ${EMBERWATCH_ASSETS_DIR}/data.db)
file(MAKE_DIRECTORY ${EMBERWATCH_ASSETS_DIR})
add_custom_command(
    OUTPUT ${database}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${database}
    COMMAND ${SQLITE3} -bail ${database} "PRAGMA synchronous = OFF" ${reads}
    DEPENDS ${scripts}
    COMMENT "Building data.db"
    VERBATIM)
add_custom_target(game-data DEPENDS ${database})
