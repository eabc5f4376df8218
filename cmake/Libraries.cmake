# The libraries a module can name in LIBRARIES. Header-only ones (GLM, nlohmann-json, CLI11) need no mention, and fmt
# is linked into every program.

find_package(PkgConfig REQUIRED)

pkg_check_modules(Benchmark REQUIRED IMPORTED_TARGET benchmark)
pkg_check_modules(Box2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(GMock REQUIRED IMPORTED_TARGET gmock)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(OpenSsl REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Tls REQUIRED IMPORTED_TARGET libssl libcrypto)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)

# GoogleTest's own options only repeat what its header works out, and would clash with the precompiled header.
set_target_properties(PkgConfig::GMock PROPERTIES INTERFACE_COMPILE_OPTIONS "")
