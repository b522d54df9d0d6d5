#!/usr/bin/env python3
"""Checks the software bills of materials that oci/make wrote beside the
image, as a reader would, Debian having no SPDX schema: one SPDX 2.3 JSON
document for each platform of the image and no other; each has the fields
that SPDX requires; names exit13 at the image's version, with the SHA-256 of
the platform's /usr/bin/exit13 as its layer holds it, the C library that it
is statically linked against, with a version and an SPDX licence identifier
(from Debian's list of them), and the compiler that built it, each with the
source package that it came from; and its relationships join these.

    oci/sbom.py LAYOUT SBOM-FOLDER SPDX-LICENSE-IDS.json
"""
import hashlib
import json
import os
import re
import sys
import tarfile

layout, folder, ids = sys.argv[1:4]
licences = set(json.load(open(ids))) | {"NOASSERTION", "NONE"}
errors = []


def blob(digest):
    return os.path.join(layout, "blobs", "sha256", digest.split(":", 1)[1])


def load(digest):
    return json.load(open(blob(digest)))


top = json.load(open(os.path.join(layout, "index.json")))["manifests"][0]
version = top["annotations"]["org.opencontainers.image.ref.name"].split(":", 1)[1]
expected = set()
namespaces = set()
for descriptor in load(top["digest"])["manifests"]:
    p = descriptor["platform"]
    platform = "/".join(filter(None, [p["os"], p["architecture"], p.get("variant")]))
    name = platform.replace("/", "-") + ".spdx.json"
    expected.add(name)
    manifest = load(descriptor["digest"])
    config = load(manifest["config"]["digest"])
    with tarfile.open(blob(manifest["layers"][0]["digest"])) as layer:
        executable = hashlib.sha256(layer.extractfile("usr/bin/exit13").read()).hexdigest()

    def check(what, ok):
        if not ok:
            errors.append(f"{name}: {what}")

    try:
        doc = json.load(open(os.path.join(folder, name)))
    except (OSError, ValueError) as e:
        errors.append(f"{name}: no document: {e}")
        continue
    for field, value in [("spdxVersion", "SPDX-2.3"), ("dataLicense", "CC0-1.0"), ("SPDXID", "SPDXRef-DOCUMENT")]:
        check(f"{field} is not {value}", doc.get(field) == value)
    check("no name", doc.get("name"))
    ns = doc.get("documentNamespace", "")
    check(f"documentNamespace {ns!r} is not a URI of its own", re.match(r"^[a-z]+://\S+$", ns) and ns not in namespaces)
    namespaces.add(ns)
    info = doc.get("creationInfo", {})
    check("created is not the image's time", info.get("created") == config.get("created"))
    check("no creator", info.get("creators"))

    packages = {}
    for pkg in doc.get("packages", []):
        sid = pkg.get("SPDXID", "")
        check(f"a package's SPDXID {sid!r} is not SPDXRef-IDSTRING, or not its own",
              re.match(r"^SPDXRef-[A-Za-z0-9.-]+$", sid) and sid not in packages)
        packages[sid] = pkg
        for field in ["name", "versionInfo", "downloadLocation", "copyrightText", "sourceInfo"]:
            check(f"{sid} has no {field}", pkg.get(field))
        for field in ["licenseConcluded", "licenseDeclared"]:
            check(f"{sid}'s {field} {pkg.get(field)!r} is not an SPDX licence identifier", pkg.get(field) in licences)
    relations = {(r.get("spdxElementId"), r.get("relationshipType"), r.get("relatedSpdxElement"))
                 for r in doc.get("relationships", [])}
    for a, _, b in relations:
        check(f"a relationship names {a} or {b}, which the document lacks",
              {a, b} <= set(packages) | {"SPDXRef-DOCUMENT"})

    def one(relation, side):
        found = [r[side] for r in relations if r[1] == relation]
        check(f"not one {relation} relationship", len(found) == 1)
        return packages.get(found[0], {}) if len(found) == 1 else {}

    exit13 = one("DESCRIBES", 2)
    check("it describes no package exit13", exit13.get("name") == "exit13")
    check(f"exit13 is not at the image's version {version}", exit13.get("versionInfo") == version)
    check("exit13's SHA-256 is not its layer's /usr/bin/exit13's",
          {"algorithm": "SHA256", "checksumValue": executable} in exit13.get("checksums", []))
    libc = one("STATIC_LINK", 2)
    check("the C library is not named, or has no licence",
          libc.get("name") and libc.get("licenseDeclared") not in ("NOASSERTION", "NONE", None))
    check("the C library names no Debian source package", "source package" in libc.get("sourceInfo", ""))
    compiler = one("BUILD_TOOL_OF", 0)
    check("the compiler names no source package", "source package" in compiler.get("sourceInfo", ""))

for extra in sorted(set(os.listdir(folder)) - expected):
    errors.append(f"{extra}: a document for no platform of the image")
for e in errors:
    print("error:", e)
if errors:
    sys.exit(1)
print(f"{len(expected)} documents, one for each platform of exit13 {version}: the fields, versions, "
      "checksums, licences and relationships that they must have")
