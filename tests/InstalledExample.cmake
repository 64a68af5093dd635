# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: MIT
# Installs the numeric edit's development files from the build tree into a fresh prefix, checks what was
# installed, then builds and runs the example programs against that prefix alone.
# Variables: BUILD_DIR (this build), SOURCE_DIR (the sources), WORK_DIR (scratch folder), QUICK (whether the
# build has the Qt Quick front-end), and GENERATOR, BUILD_TYPE, CXX_COMPILER, CXX_FLAGS, LINKER_FLAGS of this
# build, so that a sanitizer build links.
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${result}):\n${output}${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --component NValEdit --prefix "${prefix}")
# The files of the development package, whose list the Debian package check shares. The libraries' folder is
# lib/<multiarch> only where the system has one.
file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
file(STRINGS "${SOURCE_DIR}/tests/desktop/installed-files/libnvaledit-dev" expected)
foreach(list installed expected)
  list(TRANSFORM ${list} REPLACE "^lib/[^/]+-linux-gnu/" "lib/")
  list(TRANSFORM ${list} REPLACE "Targets-[a-z]+\\.cmake$" "Targets-<config>.cmake")
  list(SORT ${list})
endforeach()
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed files:\n  ${installed}\nexpected:\n  ${expected}")
endif()

set(launcher)
find_program(CCACHE ccache)
if(CCACHE)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
endif()
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}/examples" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON ${launcher})
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LC_ALL} C) # the separators the expected texts use
run("${WORK_DIR}/build/nvaledit_example" --print)

set(expected_output "nvaPrice $1,234.50\nnvaQuantity 3\nnvaTotal $3,703.50\nnvaPaid $3,000.00\nnvaChange $-703.50\n")
if(NOT output STREQUAL expected_output)
  message(FATAL_ERROR "the example printed:\n${output}\nexpected:\n${expected_output}")
endif()
message(STATUS "example built against ${prefix} and printed:\n${output}")

# The headers under Qt's strictest defines, as a KDE program includes them.
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}/tests/strict-consumer" -B "${WORK_DIR}/strict-build" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON ${launcher})
run(${CMAKE_COMMAND} --build "${WORK_DIR}/strict-build")
run("${WORK_DIR}/strict-build/strict_consumer")

# The model alone: a program linking only NValEdit::Core needs neither Qt Gui nor Qt Widgets.
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}/examples/model" -B "${WORK_DIR}/model-build" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON ${launcher})
run(${CMAKE_COMMAND} --build "${WORK_DIR}/model-build")
run(ldd "${WORK_DIR}/model-build/nvalmodel_example")
if(output MATCHES "libQt6(Gui|Widgets)")
  message(FATAL_ERROR "the model's example loads more than Qt Core:\n${output}")
endif()
# Its message in the C locale is the control's own Japanese, and English from the installed library's
# translation where English is the desktop's language.
foreach(language "" en)
  set(ENV{LANGUAGE} ${language})
  run("${WORK_DIR}/model-build/nvalmodel_example")
  if(language STREQUAL "en")
    set(message "MaxDigits must be from 1 to 15.")
  else()
    set(message "MaxDigits は 1 から 15 までです。")
  endif()
  set(expected_output "1,000\n999,999\n1,234 (point refused)\n${message}\n")
  if(NOT output STREQUAL expected_output)
    message(FATAL_ERROR "the model's example printed:\n${output}\nexpected:\n${expected_output}")
  endif()
  message(STATUS "the model's example printed under LANGUAGE=${language}:\n${output}")
endforeach()
unset(ENV{LANGUAGE})

if(QUICK)
  # The QML module in its own component, into Qt's QML folder under the prefix; a Qt Quick program imports it
  # with that folder on its import path.
  run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --component NValEditQuick --prefix "${prefix}")
  file(GLOB qml_dir LIST_DIRECTORIES true "${prefix}/lib/*/qt6/qml" "${prefix}/lib/qt6/qml")
  file(GLOB_RECURSE installed RELATIVE "${qml_dir}" "${qml_dir}/*")
  list(SORT installed)
  set(expected NValEdit/NumericField.qml NValEdit/impl/libnvaledit_quickimplplugin.so
               NValEdit/impl/nvaledit_quickimplplugin.qmltypes NValEdit/impl/qmldir NValEdit/libnvaledit_quickplugin.so
               NValEdit/nvaledit_quickplugin.qmltypes NValEdit/qmldir)
  if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed QML files in ${qml_dir}:\n  ${installed}\nexpected:\n  ${expected}")
  endif()
  run(${CMAKE_COMMAND} -S "${SOURCE_DIR}/examples/quick" -B "${WORK_DIR}/quick-build" -G "${GENERATOR}"
      -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" ${launcher})
  run(${CMAKE_COMMAND} --build "${WORK_DIR}/quick-build")
  set(ENV{QML_IMPORT_PATH} "${qml_dir}")
  run("${WORK_DIR}/quick-build/numericfield_example" --print)
  set(expected_output "quantity 1,000\nprice $1,234.50\nchange -703.5\nquantity 999,999\nquantity 1\nquantity 12\n\
quantity 123\nquantity 1,234\n")
  if(NOT output STREQUAL expected_output)
    message(FATAL_ERROR "the QML example printed:\n${output}\nexpected:\n${expected_output}")
  endif()
  message(STATUS "the QML example printed:\n${output}")
endif()
