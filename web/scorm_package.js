// The package of the page for a learning platform (Moodle, ILIAS, …) in the form of SCORM 1.2:
// the manifest imsmanifest.xml, the page as the one launch file and the four schema files that
// every such package carries beside its manifest. The build writes it (web/package.mjs) with the
// product page, the teacher's dialog with the class copy (page.js); both through these functions,
// so that the manifest and the schemas are the same bytes in both.

// The launch file: the page, under the name of the product page.
export const LAUNCH_FILE = "lichtkurven.html";
// The schema files (assets/scorm12), in the order the package holds them.
export const SCHEMA_FILES = Object.freeze(["imscp_rootv1p1p2.xsd", "adlcp_rootv1p2.xsd",
                                           "imsmd_rootv1p2p1.xsd", "ims_xml.xsd"]);

const TITLE = "Lichtkurven";
const DESCRIPTION = Object.freeze({
  de: "Lichtkurven ferner Supernovae vom Typ Ia sind um den Faktor z + 1 gedehnt. Die " +
      "Schülerinnen und Schüler machen die Dehnung von Hand rückgängig und schätzen so die " +
      "Rotverschiebung z.",
  en: "The light curves of distant Type Ia supernovae are stretched in time by z + 1. Students " +
      "undo the stretch by hand and so estimate the redshift z.",
});

const escapeXml = (text) => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;")
  .replace(/>/g, "&gt;").replace(/"/g, "&quot;");

// An attribute of the manifest. (The page holds this script: a literal address attribute in it
// would read as a reference of the page to a file beside it.)
const attribute = (name, value) => `${name}="${escapeXml(value)}"`;
const HREF = "href";

// A text of the metadata in German and English.
const langstrings = (indent, texts) => Object.entries(texts).map(([language, text]) =>
  `${indent}<imsmd:langstring xml:lang="${language}">${escapeXml(text)}</imsmd:langstring>`);

// The manifest of the package of this version of the program: one organization with one item,
// the page, a resource that runs as a SCO (it talks with the platform) and lists every file of
// the package.
export function manifestXml(version) {
  const files = [LAUNCH_FILE, ...SCHEMA_FILES];
  const lines = [
    '<?xml version="1.0" encoding="UTF-8"?>',
    `<manifest identifier="lichtkurven" version="${escapeXml(version)}"`,
    '          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"',
    '          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"',
    '          xmlns:imsmd="http://www.imsglobal.org/xsd/imsmd_rootv1p2p1"',
    '          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"',
    '          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 ' +
      "imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd " +
      'http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">',
    "  <metadata>",
    "    <schema>ADL SCORM</schema>",
    "    <schemaversion>1.2</schemaversion>",
    "    <imsmd:lom>",
    "      <imsmd:general>",
    "        <imsmd:title>",
    ...langstrings("          ", { de: TITLE, en: TITLE }),
    "        </imsmd:title>",
    "        <imsmd:language>de</imsmd:language>",
    "        <imsmd:language>en</imsmd:language>",
    "        <imsmd:description>",
    ...langstrings("          ", DESCRIPTION),
    "        </imsmd:description>",
    "      </imsmd:general>",
    "      <imsmd:lifecycle>",
    "        <imsmd:version>",
    ...langstrings("          ", { "x-none": version }),
    "        </imsmd:version>",
    "      </imsmd:lifecycle>",
    "    </imsmd:lom>",
    "  </metadata>",
    '  <organizations default="lichtkurven-organization">',
    '    <organization identifier="lichtkurven-organization">',
    `      <title>${TITLE}</title>`,
    '      <item identifier="lichtkurven-item" identifierref="lichtkurven-resource">',
    `        <title>${TITLE}</title>`,
    "      </item>",
    "    </organization>",
    "  </organizations>",
    "  <resources>",
    '    <resource identifier="lichtkurven-resource" type="webcontent" adlcp:scormtype="sco" ' +
      `${attribute(HREF, LAUNCH_FILE)}>`,
    ...files.map((name) => `      <file ${attribute(HREF, name)}/>`),
    "    </resource>",
    "  </resources>",
    "</manifest>",
    "",
  ];
  return lines.join("\n");
}

// The files of the package, for zipFiles (web/zip.js): the manifest of the version, the page's
// bytes as the launch file and the schema files' bytes, given by name.
export function packageFiles(pageBytes, schemas, version) {
  return [
    { name: "imsmanifest.xml", bytes: new TextEncoder().encode(manifestXml(version)) },
    { name: LAUNCH_FILE, bytes: pageBytes },
    ...SCHEMA_FILES.map((name) => {
      if (!(schemas[name] instanceof Uint8Array)) throw new Error(`no schema file ${name}`);
      return { name, bytes: schemas[name] };
    }),
  ];
}
