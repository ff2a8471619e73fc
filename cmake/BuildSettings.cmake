# Everything that differs from one release of the game to another. Set with -DEMBERWATCH_<NAME>=...
macro(build_setting name default description)
    set(EMBERWATCH_${name} "${default}" CACHE STRING "${description}")
endmacro()

build_setting(SAVE_PASSWORD "emberwatch01" "Password of the save file, 12 ASCII characters")
build_setting(RANK_KEY "emberwatch-local-rank-key-000001" "Key of the rank record, 32 ASCII characters")

build_setting(API_URL "" "Base URL of the game server; empty starts the local services")
build_setting(TIME_URL "" "First network-time endpoint; empty uses the game server's")
build_setting(TIME_URL_2 "" "Second network-time endpoint; empty uses the game server's")
build_setting(CLOUD_SAVE_URL "" "URL of a cloud save, {0} for the uid; empty uses the game server's")

build_setting(PRIVACY_URL "" "The privacy policy")
build_setting(REVIEW_URL "" "The game's review page")
build_setting(DOWNLOAD_URL "" "Where a newer version is downloaded")
build_setting(CHAT_GROUP_URL "" "Invitation to the players' chat group")
build_setting(CHAT_GROUP_ID "" "Number of the players' chat group")
build_setting(STORE_APP_ID "" "The game's id in the first app store")
build_setting(SECOND_STORE_APP_ID "" "The game's id in the second app store")
build_setting(CRASH_APP_ID "emberwatch" "Application id written into crash reports")

build_setting(AD_SLOT_DIAMOND "diamond" "Video placement of the shop's diamonds")
build_setting(AD_SLOT_AUTO_ATTACK "auto-attack" "Video placement of automatic attack")
build_setting(AD_SLOT_DOUBLE_ATTACK "double-attack" "Video placement of double damage")
build_setting(AD_SLOT_TREASURE "treasure" "Video placement of the treasure chest")
build_setting(AD_SLOT_BOSS_REFRESH "boss-refresh" "Video placement of the boss-skill refresh")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
