# Common settings of every target of the project: warnings, and the precompiled Qt headers that
# keep the build within the time the CI machine allows.

function(pelfin_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                             -Wnon-virtual-dtor
                                             -Wno-missing-field-initializers)
    # A source compiled inside a batch counts as a header to GCC, which then warns about every
    # class of it that holds a type of its anonymous namespace, coroutine frames included.
    if(PELFIN_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    # clang also counts an enumerator named like a C library function (AppLanguage::system) as
    # shadowing it, and has no check for locals alone; GCC's builds keep theirs.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(${target} PRIVATE -Wno-shadow)
    endif()
    if(PELFIN_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII
                                                 QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
                                                 QT_USE_QSTRINGBUILDER)
endfunction()

set(PELFIN_PRECOMPILED_QT_HEADERS
    <QtCore/QObject> <QtCore/QString> <QtCore/QByteArray> <QtCore/QList> <QtCore/QHash>
    <QtCore/QVariant> <QtCore/QDateTime> <QtCore/QPointer> <QtCore/QTimer>
    <QtCore/QLoggingCategory> <QtNetwork/QNetworkReply>
    <optional> <memory> <string> <string_view> <vector> <functional>)

function(pelfin_use_precompiled_qt target)
    target_precompile_headers(${target} PRIVATE ${PELFIN_PRECOMPILED_QT_HEADERS})
endfunction()

# The layer libraries above the platform compile with the same flags, so they share the
# networking library's precompiled headers instead of each building its own.
function(pelfin_reuse_precompiled_qt target)
    target_precompile_headers(${target} REUSE_FROM pelfin_networking)
endfunction()

# The views reach the QObjects, gadgets and enums of the layers below them through QML_FOREIGN
# registrations, and qmltyperegistrar can describe such a type only from the metatypes of the
# library that declares it: the QML module reads those of every library it links. Without them
# the module's qmltypes carry empty types, so qmllint knows none of their properties and
# qmlcachegen compiles no binding that reads one. Every layer below the views describes its
# types, so that a type moved between them stays described.
function(pelfin_describe_types_for_qml target)
    qt_extract_metatypes(${target})
endfunction()

# The C++ that qmlcachegen writes of a QML module's files shadows its own parameters; our warnings
# are for our code only. Called once the module holds all its QML files.
function(pelfin_exempt_generated_qml target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/")
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
                                PROPERTIES COMPILE_OPTIONS -Wno-shadow)
endfunction()
