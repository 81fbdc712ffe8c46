# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# velmoth_folder_headers(target scope folder): `target`, and with PUBLIC what links it, include the
# headers of `folder` as "folder/name.h", and no other folder's: the include directory holds only
# a link to that folder. Compiled paths through the link are written relative, as the source's.
function(velmoth_folder_headers target scope folder)
    set(include_dir ${PROJECT_BINARY_DIR}/headers/${folder})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_dir}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${include_dir})
    target_compile_options(${target} ${scope} -ffile-prefix-map=${include_dir}=.)
endfunction()
