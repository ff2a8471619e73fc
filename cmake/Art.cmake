# The `art` target renders the pictures and sounds of assets/art into the game's assets folder.
#
# The scripts run from a copy in the build folder, beside their packages, so that the source tree
# stays clean and two presets can build at once.

find_program(NODE_PROGRAM NAMES node nodejs REQUIRED)
find_program(NPM_PROGRAM npm REQUIRED)

set(artSource ${CMAKE_SOURCE_DIR}/assets/art)
set(artBuild ${CMAKE_BINARY_DIR}/art)
file(MAKE_DIRECTORY ${artBuild})

set(artPackageFiles ${artSource}/package.json ${artSource}/package-lock.json)
set(artSoundScripts ${artSource}/render-sounds.js ${artSource}/score.js)
file(GLOB artPictureScripts CONFIGURE_DEPENDS ${artSource}/*.js)
list(REMOVE_ITEM artPictureScripts ${artSoundScripts})

add_custom_command(
    OUTPUT ${artBuild}/packages.stamp
    COMMAND ${CMAKE_COMMAND} -E copy ${artPackageFiles} .
    COMMAND ${NPM_PROGRAM} ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
    COMMAND ${CMAKE_COMMAND} -E touch packages.stamp
    DEPENDS ${artPackageFiles}
    WORKING_DIRECTORY ${artBuild}
    COMMENT "Installing the art packages"
    VERBATIM)

add_custom_command(
    OUTPUT ${artBuild}/pictures.stamp
    BYPRODUCTS ${EMBERWATCH_ASSETS_DIR}/Texture/Common/AppIcon.png
    COMMAND ${CMAKE_COMMAND} -E copy ${artPictureScripts} .
    COMMAND ${NODE_PROGRAM} render-pictures.js ${EMBERWATCH_ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch pictures.stamp
    DEPENDS ${artBuild}/packages.stamp ${artPictureScripts}
    WORKING_DIRECTORY ${artBuild}
    COMMENT "Rendering the pictures"
    VERBATIM)

set(artSounds ${EMBERWATCH_ASSETS_DIR}/Sounds/Click.wav ${EMBERWATCH_ASSETS_DIR}/Sounds/Music.wav)
add_custom_command(
    OUTPUT ${artSounds}
    COMMAND ${NODE_PROGRAM} ${artSource}/render-sounds.js ${EMBERWATCH_ASSETS_DIR}
    DEPENDS ${artSoundScripts}
    COMMENT "Synthesising the sounds"
    VERBATIM)

add_custom_target(art DEPENDS ${artBuild}/pictures.stamp ${artSounds})
