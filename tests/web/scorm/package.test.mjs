// The web build's package for learning platforms, lichtkurven-scorm12.zip: a zip that unzip tests
// and lists, holding the manifest and exactly the files it lists; its launch file the product
// page byte for byte, its schema files those of assets/scorm12; its manifest valid against them
// and sound where they say nothing. Manifests broken in the ways a platform refuses fail the same
// reading.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync, statSync } from "node:fs";
import { MANIFEST, manifestProblems, readZip } from "./package.mjs";

const zipPath = process.env.LK_PACKAGE;
const productPath = process.env.LK_PRODUCT_PAGE;
if (!zipPath || !existsSync(zipPath) || !productPath || !existsSync(productPath)) {
  throw new Error(`no package at LK_PACKAGE=${zipPath} or no page at ` +
                  `LK_PRODUCT_PAGE=${productPath}: cmake --build --preset web`);
}
const schemaFolder = new URL("../../../assets/scorm12/", import.meta.url);
const SCHEMAS = ["imscp_rootv1p1p2.xsd", "adlcp_rootv1p2.xsd", "imsmd_rootv1p2p1.xsd",
                 "ims_xml.xsd"];

const built = readZip(zipPath);
const manifest = built.files.get(MANIFEST)?.toString("utf8");

test("the package holds the manifest, the product page and the schema files, as built", () => {
  assert.deepEqual([...built.names].sort(),
                   [MANIFEST, "lichtkurven.html", ...SCHEMAS].sort());
  assert.ok(built.files.get("lichtkurven.html").equals(readFileSync(productPath)),
            "the launch file is not the product page");
  for (const name of SCHEMAS) {
    assert.ok(built.files.get(name).equals(readFileSync(new URL(name, schemaFolder))), name);
  }
});

// A platform takes the package as an upload of limited size: every entry deflated.
test("every entry of the package is deflated", () => {
  for (const name of built.names) assert.equal(built.methods.get(name), "defN", name);
  assert.ok(statSync(zipPath).size <= 350000, `the package has ${statSync(zipPath).size} bytes`);
});

test("the manifest is valid, launches the page and lists every file of the package", () => {
  assert.deepEqual(manifestProblems(manifest, built.names), []);
  assert.match(manifest, /<resource [^>]*adlcp:scormtype="sco" [^>]*href="lichtkurven.html"/);
  // The program's version, as the page says it.
  const version = readFileSync(productPath, "utf8").match(/browser edition ([^.\s]+(?:\.\d+)*)/)[1];
  assert.match(manifest, new RegExp(`<manifest identifier="lichtkurven" version="${version}"`));
});

test("broken manifests fail", () => {
  const cases = [
    // [what is broken, the change to the manifest, the problem]
    ["a scormtype that is none", [/scormtype="sco"/, 'scormtype="scorm"'], /not valid/],
    ["another schema", [/ADL SCORM</, "IMS Content<"], /not say it is SCORM 1.2/],
    ["another schema version", [/>1\.2<\/schemaversion>/, ">CAM 1.3</schemaversion>"],
     /not say it is SCORM 1.2/],
    ["metadata unknown to the metadata schema", [/imsmd:language>de</g, "imsmd:sprache>de<"],
     /not valid/],
    ["an item without identifier", [/<item identifier="[^"]*"/, "<item"], /not valid/],
    ["a manifest attribute unknown to the schemas", [/<manifest /, '<manifest adlcp:kind="x" '],
     /not valid/],
    ["two resources of one identifier",
     [/(<resources>)/, '$1<resource identifier="lichtkurven-resource" type="webcontent"/>'],
     /not valid/],
    ["not well-formed", [/<\/resources>/, ""], /not valid/],
    ["a missing identifierref", [/ identifierref="[^"]*"/, ""], /launches nothing/],
    ["an identifierref to no resource", [/identifierref="[^"]*"/, 'identifierref="lichtkurve"'],
     /does not have/],
    ["a default organization that is none", [/default="[^"]*"/, 'default="lichtkurven"'],
     /default organization/],
    ["a launched resource without href", [/ href="lichtkurven.html">/, ">"], /has no href/],
    ["a launch file the package lacks",
     [/href="lichtkurven.html"/g, 'href="index.html"'], /index.html is not in the package/],
    ["a file of the package not listed", [/\s*<file href="ims_xml.xsd"\/>/, ""],
     /ims_xml.xsd is in the package but not listed/],
    ["a file listed twice", [/(<file href="ims_xml.xsd"\/>)/, "$1$1"], /listed twice/],
  ];
  for (const [what, [pattern, replacement], problem] of cases) {
    const broken = manifest.replace(pattern, replacement);
    assert.notEqual(broken, manifest, `${what}: the change changes nothing`);
    const problems = manifestProblems(broken, built.names);
    assert.ok(problems.some((p) => problem.test(p)), `${what}: ${JSON.stringify(problems)}`);
  }
});
