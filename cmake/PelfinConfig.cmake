# Build-time configuration: service hosts, product identity and the keys of outside services.
# Keys of outside services stay empty unless a release build injects them; they are never committed.

set(PELFIN_BUNDLE_IDENTIFIER "app.pelfin.Pelfin" CACHE STRING "Bundle identifier of the application")
set(PELFIN_WIDGETS_BUNDLE_IDENTIFIER "app.pelfin.Pelfin.Widgets" CACHE STRING
    "Bundle identifier of the widget extension")
set(PELFIN_APP_IDENTIFIER_PREFIX "PELFIN." CACHE STRING "Prefix of the shared access group")
set(PELFIN_BUILD_NUMBER "1" CACHE STRING "Build number")
# The service version this build was made against (-DPELFIN_BACKEND_VERSION=...). Left undefined,
# the version line names none until the service answers; defined empty, it names an empty one.
if(DEFINED PELFIN_BACKEND_VERSION)
    set(PELFIN_BACKEND_VERSION_VALUE "std::string_view(\"${PELFIN_BACKEND_VERSION}\")")
else()
    set(PELFIN_BACKEND_VERSION_VALUE "std::nullopt")
endif()

set(PELFIN_PRODUCTION_API_HOST "api.orvanta.example" CACHE STRING "Production API host")
set(PELFIN_STAGING_API_HOST "api.staging.orvanta.example" CACHE STRING "Staging API host")
set(PELFIN_PRODUCTION_WEB_HOST "app.orvanta.example" CACHE STRING "Production web-application host")
set(PELFIN_MAKER_WEB_HOST "pelfin.example" CACHE STRING
    "The maker's web site, home of the support, terms and privacy pages")
set(PELFIN_PRODUCT_SITE_URL "https://orvanta.example/" CACHE STRING
    "Root page of the product's web site, where the direct-download build is updated")
set(PELFIN_DOWNLOAD_PAGE_URL "https://orvanta.example/download/" CACHE STRING
    "Download page of the application (stands in for an app-store page)")
set(PELFIN_STAGING_WEB_HOST "app.staging.orvanta.example" CACHE STRING "Staging web-application host")
set(PELFIN_LINK_HOST "go.orvanta.example" CACHE STRING
    "Host of the service's short links that carry handoff and join codes")

set(PELFIN_ANALYTICS_PROJECT_KEY "" CACHE STRING "Analytics project key (empty: analytics off)")
set(PELFIN_ANALYTICS_HOST "" CACHE STRING "Analytics host (empty: analytics off)")
set(PELFIN_CRASH_REPORTER_DSN "" CACHE STRING "Crash reporter data-source name (empty: off)")

option(PELFIN_BETA_BUILD "Build a copy for beta testers (its crash reports are kept apart)" OFF)
if(PELFIN_BETA_BUILD)
    set(PELFIN_BETA_BUILD_FLAG true)
else()
    set(PELFIN_BETA_BUILD_FLAG false)
endif()

# Without a readable commit the version line names none.
set(PELFIN_GIT_COMMIT_VALUE "std::nullopt")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --short=12 HEAD
                    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                    OUTPUT_VARIABLE _pelfin_commit OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET RESULT_VARIABLE _pelfin_git_result)
    if(_pelfin_git_result EQUAL 0 AND _pelfin_commit)
        set(PELFIN_GIT_COMMIT_VALUE "std::string_view(\"${_pelfin_commit}\")")
    endif()
endif()

if(PELFIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # clang 14 cannot emit the function-type check for coroutines ("Cannot represent a
    # difference across sections").
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

# The GNU linker spends some fifteen seconds on the core tests alone; mold a fraction of that.
# Unlike the GNU linker, mold mixes the code the compiler marks as run only at start-up or rarely
# (.text.startup, .text.unlikely) into the rest, so that a launch touches, and keeps resident,
# more of the program's pages; kept apart, the application's resident code is some 0.6 MB
# smaller.
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold LINKER:-z,keep-text-section-prefix)
endif()

# The fuzz targets run under the sanitizers; only the libraries they read with carry libFuzzer's
# coverage instrumentation (fuzz/CMakeLists.txt), so the same build serves the tests too.
if(PELFIN_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT PELFIN_SANITIZE)
        message(FATAL_ERROR "PELFIN_BUILD_FUZZERS needs clang and the sanitizers: "
                            "-DCMAKE_CXX_COMPILER=clang++ -DPELFIN_SANITIZE=ON")
    endif()
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Without these, the precompiled headers make every compilation uncacheable, and another
    # checkout of the same sources (a fresh clone in CI) misses on its paths.
    # GCC never writes the same precompiled header twice, so the objects that use one hit only
    # when the header itself came from the cache: it does in a new build directory, but not when
    # a header is made again over an older one, which the compiler then reads too.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=20G
        ${CCACHE_PROGRAM})
    # A batch of the unity build includes its sources by their absolute paths, which __FILE__
    # (in Qt's log and assertion messages) and the line tables would otherwise carry into the
    # object: mapped to paths relative to the checkout, a batch compiles the same in every clone.
    add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=")
    # clang stamps a precompiled header with the time it was built, so every build of it would
    # change the sources that include it as far as ccache can tell.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()
