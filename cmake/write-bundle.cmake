# Writes what a tree's bundle holds that is made when the tree is built
# (cmake/bundle.cmake says what a bundle is), once its executable and its
# initramfs are in BUNDLE: the bill of materials, the C library's copyright
# file and the SHA-256 of its source files. It reads the bundle's facts.json,
# and INPUTS, the file of what else the tree's configure found
# (bundle-inputs.cmake: where the C library's files are, and the compiler's
# package).
#
#   cmake -DINPUTS=FILE -DBUNDLE=DIR -P cmake/write-bundle.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${BUNDLE}/facts.json facts)
foreach(name IN ITEMS platform version epoch debian_arch libc_name libc_version libc_source libc_source_version
		libc_licence)
	string(JSON ${name} GET "${facts}" ${name})
endforeach()
include(${INPUTS})

# The C library's copyright file, and its licence: the tree's fact, else
# what the file says of the files of its source (its "Files: *" paragraph).
if(NOT EXISTS "${libc_copyright}")
	message(FATAL_ERROR "${libc_name}'s copyright file, ${libc_copyright}, is missing: "
		"build the tree again (cmake --build --preset ${platform})")
endif()
file(COPY_FILE ${libc_copyright} ${BUNDLE}/libc.copyright ONLY_IF_DIFFERENT)
if(libc_licence STREQUAL "")
	file(STRINGS ${libc_copyright} lines)
	set(every OFF)
	foreach(line IN LISTS lines)
		if(line STREQUAL "Files: *")
			set(every ON)
		elseif(every AND line MATCHES "^License: ([^ ]+)")
			set(libc_licence ${CMAKE_MATCH_1})
			break()
		endif()
	endforeach()
	if(libc_licence STREQUAL "")
		message(FATAL_ERROR "${libc_copyright} names no licence of its \"Files: *\"")
	endif()
endif()

# The C library's source files: each path from the top of where it is kept.
if(IS_DIRECTORY ${libc_source_top}/${libc_source_path})
	file(GLOB_RECURSE files RELATIVE ${libc_source_top} ${libc_source_top}/${libc_source_path}/*)
else()
	set(files ${libc_source_path})
endif()
list(SORT files)
set(sums)
foreach(f IN LISTS files)
	if(NOT EXISTS ${libc_source_top}/${f})
		message(FATAL_ERROR "${libc_name}'s source, ${libc_source_top}/${f}, is missing: "
			"build the tree again (cmake --build --preset ${platform})")
	endif()
	file(SHA256 ${libc_source_top}/${f} sum)
	string(APPEND sums "${sum}  ${f}\n")
endforeach()
if(sums STREQUAL "")
	message(FATAL_ERROR "${libc_source_top}/${libc_source_path} holds no file of ${libc_name}'s source")
endif()
file(WRITE ${BUNDLE}/libc-source.sha256.part "${sums}")
file(RENAME ${BUNDLE}/libc-source.sha256.part ${BUNDLE}/libc-source.sha256)

# The bill of materials. Nothing in it is of the day it is written: its
# time is the changelog's, so that the same tree gives the same bytes.
file(SHA256 ${BUNDLE}/exit13 sum)
file(SHA256 ${BUNDLE}/exit13-initramfs.cpio initramfs_sum)
set(saved "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP created "%Y-%m-%dT%H:%M:%SZ" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved}")
set(os linux/${debian_arch})
string(REPLACE "/" "-" os_name ${os})
# Each value as a JSON string's text, whatever it holds: a control
# character other than a tab stops it.
set(controls)
foreach(code RANGE 1 31)
	if(NOT code EQUAL 9)
		string(ASCII ${code} c)
		string(APPEND controls "${c}")
	endif()
endforeach()
foreach(name IN ITEMS version os os_name created sum initramfs_sum libc_name libc_version libc_licence libc_source
		libc_source_version compiler compiler_version compiler_arch compiler_says compiler_info)
	string(REPLACE "\\" "\\\\" value "${${name}}")
	string(REPLACE "\"" "\\\"" value "${value}")
	string(REPLACE "\t" "\\t" value "${value}")
	if(value MATCHES "[${controls}]")
		message(FATAL_ERROR "${name} holds a control character: ${value}")
	endif()
	set(${name} "${value}")
endforeach()
string(CONFIGURE [[{
  "spdxVersion": "SPDX-2.3",
  "dataLicense": "CC0-1.0",
  "SPDXID": "SPDXRef-DOCUMENT",
  "name": "exit13 @version@ @os@",
  "documentNamespace": "https://spdx.org/spdxdocs/exit13-@version@-@os_name@-@sum@",
  "creationInfo": {
    "created": "@created@",
    "creators": [
      "Tool: exit13 cmake/write-bundle.cmake"
    ]
  },
  "packages": [
    {
      "SPDXID": "SPDXRef-exit13",
      "name": "exit13",
      "versionInfo": "@version@",
      "primaryPackagePurpose": "APPLICATION",
      "downloadLocation": "NOASSERTION",
      "filesAnalyzed": false,
      "checksums": [
        {
          "algorithm": "SHA256",
          "checksumValue": "@sum@"
        }
      ],
      "licenseConcluded": "BSD-2-Clause",
      "licenseDeclared": "BSD-2-Clause",
      "copyrightText": "NOASSERTION",
      "sourceInfo": "built from the source package exit13 @version@ for @os@",
      "comment": "exit13, statically linked"
    },
    {
      "SPDXID": "SPDXRef-initramfs",
      "name": "exit13-initramfs",
      "versionInfo": "@version@",
      "primaryPackagePurpose": "ARCHIVE",
      "downloadLocation": "NOASSERTION",
      "filesAnalyzed": false,
      "checksums": [
        {
          "algorithm": "SHA256",
          "checksumValue": "@initramfs_sum@"
        }
      ],
      "licenseConcluded": "BSD-2-Clause",
      "licenseDeclared": "BSD-2-Clause",
      "copyrightText": "NOASSERTION",
      "sourceInfo": "built from the source package exit13 @version@ for @os@",
      "comment": "an initramfs, cpio's newc format, whose /init is exit13"
    },
    {
      "SPDXID": "SPDXRef-libc",
      "name": "@libc_name@",
      "versionInfo": "@libc_version@",
      "primaryPackagePurpose": "LIBRARY",
      "downloadLocation": "NOASSERTION",
      "filesAnalyzed": false,
      "licenseConcluded": "@libc_licence@",
      "licenseDeclared": "@libc_licence@",
      "copyrightText": "NOASSERTION",
      "sourceInfo": "built from Debian source package @libc_source@ @libc_source_version@",
      "externalRefs": [
        {
          "referenceCategory": "PACKAGE-MANAGER",
          "referenceType": "purl",
          "referenceLocator": "pkg:deb/debian/@libc_source@@@libc_source_version@?arch=source"
        }
      ]
    },
    {
      "SPDXID": "SPDXRef-compiler",
      "name": "@compiler@",
      "versionInfo": "@compiler_version@",
      "primaryPackagePurpose": "APPLICATION",
      "downloadLocation": "NOASSERTION",
      "filesAnalyzed": false,
      "licenseConcluded": "NOASSERTION",
      "licenseDeclared": "NOASSERTION",
      "copyrightText": "NOASSERTION",
      "sourceInfo": "@compiler_info@",
      "comment": "@compiler_says@",
      "externalRefs": [
        {
          "referenceCategory": "PACKAGE-MANAGER",
          "referenceType": "purl",
          "referenceLocator": "pkg:deb/debian/@compiler@@@compiler_version@?arch=@compiler_arch@"
        }
      ]
    }
  ],
  "relationships": [
    {
      "spdxElementId": "SPDXRef-DOCUMENT",
      "relationshipType": "DESCRIBES",
      "relatedSpdxElement": "SPDXRef-exit13"
    },
    {
      "spdxElementId": "SPDXRef-initramfs",
      "relationshipType": "CONTAINS",
      "relatedSpdxElement": "SPDXRef-exit13"
    },
    {
      "spdxElementId": "SPDXRef-exit13",
      "relationshipType": "STATIC_LINK",
      "relatedSpdxElement": "SPDXRef-libc"
    },
    {
      "spdxElementId": "SPDXRef-compiler",
      "relationshipType": "BUILD_TOOL_OF",
      "relatedSpdxElement": "SPDXRef-exit13"
    }
  ]
}
]] document @ONLY)
# What string(JSON) cannot read is no document.
string(JSON type ERROR_VARIABLE error TYPE "${document}")
if(error)
	message(FATAL_ERROR "The bill of materials is not JSON: ${error}")
endif()
file(WRITE ${BUNDLE}/exit13.spdx.json "${document}")
