# Precompiled headers that the compiler cache can see through. The binary form holds absolute paths and so differs
# between checkouts; the cache hashes the .sum file beside it instead, which is made from the preprocessed text.

function(dustward_precompile name)
    set(header ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
    set(compile ${CMAKE_CXX_COMPILER} ${DUSTWARD_COMPILE_OPTIONS} -x c++-header ${header})
    add_custom_command(
        OUTPUT ${name}.pch ${name}.pch.sum
        COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${name}.d -o ${name}.pch
        COMMAND ${compile} -E -P -dD | sha256sum > ${name}.pch.sum
        DEPENDS ${header}
        DEPFILE ${name}.d
        COMMENT "Precompiling ${name}.h")
    add_custom_target(${name} DEPENDS ${name}.pch)
endfunction()

# The header for the module at a path below src/.
function(dustward_precompiled_for result path)
    if(path MATCHES "^(battle|meta|modes)/")
        set(${result} PrecompiledBattle PARENT_SCOPE)
    elseif(path MATCHES "^(server|engine/net)(/|$)")
        set(${result} PrecompiledServer PARENT_SCOPE)
    else()
        set(${result} Precompiled PARENT_SCOPE)
    endif()
endfunction()

function(dustward_use_precompiled target name)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
    target_compile_options(${target} PRIVATE -include-pch ${name}.pch)
    add_dependencies(${target} ${name})
endfunction()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    dustward_precompile(Precompiled)
    dustward_precompile(PrecompiledTests)
    dustward_precompile(PrecompiledBattle)
    dustward_precompile(PrecompiledBattleTests)
    dustward_precompile(PrecompiledServer)
    dustward_precompile(PrecompiledServerTests)
endif()
