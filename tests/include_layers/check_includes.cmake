# Fails when an include crosses the layers: the platform reaches only the platform, each of its
# libraries only itself and those below it in platform_order; common/
# only itself; the host the platform and common/; the plug-in's shared code (plugin/) the
# platform and common/; a family (wardrobes/, modular_wardrobes/, beds/) itself, plugin/, the
# platform and common/. The class registry (plugin/BrakvelEntry.cpp) alone may name the families'
# classes. Nothing outside tests/ and bench/ reaches the tests, and nothing reaches bench/. The
# plug-in (plugin/ and the families) never reaches the platform's host side (host_side below):
# the operations only the host may call.
#
# The compiler's include roots already refuse most crossings; this check also sees relative
# paths ("../host/HostScene.h") and a file name that a wider root would let through.
#
#   cmake -DROOT=<tree> -P check_includes.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_includes.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(families wardrobes modular_wardrobes beds)
set(layers platform common plugin host ${families})
set(registry "plugin/BrakvelEntry.cpp")
# Platform headers of the host's side: the host and the tests include them, the plug-in never.
set(host_side "platform/ZrSceneLib/CZrMcHost.h")
set(plugin_layers plugin ${families})
# The platform's libraries from the bottom up: each may include only itself and those before it.
set(platform_order ZrContainers ZrGeometry PikrelTrace ZrJournal ZrSceneApi ZrSceneLib
    ZrCatalogTools)

# The top folder of an absolute path inside the tree ("" outside it); for the platform, its
# library too ("platform/ZrSceneLib").
function(layer_of path out)
  file(RELATIVE_PATH rel "${ROOT}" "${path}")
  if(rel MATCHES "^\\.\\./" OR rel STREQUAL "")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  if(rel MATCHES "^platform/([^/]+)/")
    set(${out} "platform/${CMAKE_MATCH_1}" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "/.*" "" top "${rel}")
  set(${out} "${top}" PARENT_SCOPE)
endfunction()

# The platform libraries a file of library lib may reach.
function(platform_below lib out)
  set(reach "")
  foreach(l ${platform_order})
    list(APPEND reach "platform/${l}")
    if(l STREQUAL lib)
      set(${out} "${reach}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(allowed_for from rel out)
  if(from MATCHES "^platform/(.*)")
    platform_below("${CMAKE_MATCH_1}" allowed)
  elseif(from STREQUAL "common")
    set(allowed common)
  elseif(from STREQUAL "host")
    set(allowed host common platform)
  elseif(from STREQUAL "plugin")
    set(allowed plugin common platform)
    if(rel STREQUAL registry)
      list(APPEND allowed ${families})
    endif()
  else()
    set(allowed ${from} plugin common platform)
  endif()
  # Outside the platform, the platform counts as one layer.
  if(NOT from MATCHES "^platform/" AND "platform" IN_LIST allowed)
    foreach(l ${platform_order})
      list(APPEND allowed "platform/${l}")
    endforeach()
  endif()
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

set(violations 0)
foreach(top ${layers})
  file(GLOB_RECURSE sources "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.cpp")
  foreach(src ${sources})
    file(RELATIVE_PATH rel "${ROOT}" "${src}")
    layer_of("${src}" from)
    allowed_for(${from} "${rel}" allowed)
    if(from MATCHES "^platform/" AND allowed STREQUAL "")
      message("${rel}: ${from} is missing from platform_order in this check")
      math(EXPR violations "${violations} + 1")
      continue()
    endif()
    get_filename_component(dir "${src}" DIRECTORY)
    file(STRINGS "${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" inc "${line}")
      # Where the name can land: beside the including file first (as the compiler looks),
      # else under any root a target might be given.
      set(hits "")
      get_filename_component(local "${inc}" ABSOLUTE BASE_DIR "${dir}")
      if(EXISTS "${local}" AND NOT IS_DIRECTORY "${local}")
        list(APPEND hits "${local}")
      else()
        foreach(base "${ROOT}" ${layers})
          if(NOT base STREQUAL ROOT)
            set(base "${ROOT}/${base}")
          endif()
          get_filename_component(cand "${inc}" ABSOLUTE BASE_DIR "${base}")
          if(EXISTS "${cand}" AND NOT IS_DIRECTORY "${cand}")
            list(APPEND hits "${cand}")
          endif()
        endforeach()
      endif()
      set(ok FALSE)
      set(bad "")
      foreach(hit ${hits})
        layer_of("${hit}" to)
        file(RELATIVE_PATH hitrel "${ROOT}" "${hit}")
        if(from IN_LIST plugin_layers AND hitrel IN_LIST host_side)
          message("${rel}: includes \"${inc}\" (${hitrel}); the plug-in may not reach the "
                  "host's side of the platform")
          math(EXPR violations "${violations} + 1")
        elseif(to IN_LIST allowed)
          set(ok TRUE)
        else()
          set(bad "${hitrel}")
        endif()
      endforeach()
      if(NOT ok AND NOT bad STREQUAL "")
        set(reach ${allowed})
        if("platform" IN_LIST reach)
          list(FILTER reach EXCLUDE REGEX "^platform/")
        endif()
        string(REPLACE ";" ", " reach "${reach}")
        message("${rel}: includes \"${inc}\" (${bad}); ${from} may reach only ${reach}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "include layering: ${violations} include(s) cross the layers")
endif()
message("include layering: clean")
