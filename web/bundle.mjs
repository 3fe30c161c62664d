// Joins ES modules into the text of one inline <script type="module">, for a page that must work
// from file:// (where a module cannot be loaded by src). Each module becomes a function run once,
// in dependency order, that returns its exports; its imports become constants read from the
// modules it imports. The modules are parsed, not matched by patterns: a comment or a string that
// looks like an import changes nothing.
//
// What the modules may use: import declarations of named, default and namespace bindings, and
// export declarations of functions, classes and constants, export lists and export default.
// Refused: export of let or var (a binding that could change after its module has run),
// re-exports (export ... from), import(), import.meta, cycles, and names that begin with __lk_.
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);

// Acorn: from the project's node_modules or NODE_PATH, else Debian's package.
function loadAcorn() {
  try {
    return require("acorn");
  } catch {
    return require("/usr/share/nodejs/acorn");
  }
}
const acorn = loadAcorn();

const RESERVED = "__lk_";

function parse(source, name, comments = []) {
  try {
    return acorn.parse(source, {
      ecmaVersion: "latest", sourceType: "module",
      onComment: (block, text, start, end) => comments.push({ block, text, start, end }),
    });
  } catch (error) {
    throw new Error(`${name}: ${error.message}`);
  }
}

// Every node below a node, the node first.
function walk(node, visit) {
  visit(node);
  for (const value of Object.values(node)) {
    const children = Array.isArray(value) ? value : [value];
    for (const child of children) {
      if (child && typeof child.type === "string") walk(child, visit);
    }
  }
}

function nameOf(node, module) {
  if (node.type !== "Identifier") {
    throw new Error(`${module}: only plain names can be imported and exported`);
  }
  return node.name;
}

// The edits that take the comments out of a module: they are for its readers, and the page that
// every student loads need not carry them. A comment alone on its lines goes with its lines; one
// inside a line leaves a space, or a line break where it spanned lines (so that the automatic
// semicolons stay where they were). Comments marked @license or /*! stay, and so does any comment
// inside a part of the module that another edit replaces.
function commentEdits(source, comments, edits) {
  const replaced = (at) => edits.some(([from, to]) => at >= from && at < to);
  const out = [];
  for (const { block, text, start, end } of comments) {
    if (text.includes("@license") || (block && text.startsWith("!"))) continue;
    if (replaced(start) || replaced(end - 1)) continue;
    const lineStart = source.lastIndexOf("\n", start - 1) + 1;
    const next = source.indexOf("\n", end);
    const lineEnd = next < 0 ? source.length : next + 1;
    if (/^[ \t]*$/.test(source.slice(lineStart, start)) &&
        /^[ \t]*\r?\n?$/.test(source.slice(end, lineEnd))) {
      out.push([lineStart, lineEnd, ""]);
    } else {
      out.push([start, end, block && /[\n\r\u2028\u2029]/.test(text) ? "\n" : " "]);
    }
  }
  return out;
}

// A module's imports, exports and the edits that turn its body into a function body.
function analyse(name, source) {
  const comments = [];
  const program = parse(source, name, comments);
  walk(program, (node) => {
    if (node.type === "Identifier" && node.name.startsWith(RESERVED)) {
      throw new Error(`${name}: the name ${node.name} is kept for the bundle`);
    }
    if (node.type === "ImportExpression") throw new Error(`${name}: import() is not supported`);
    if (node.type === "MetaProperty" && node.meta.name === "import") {
      throw new Error(`${name}: import.meta is not supported`);
    }
  });
  const imports = [];  // { from, bindings: [{ imported, local }] }, imported "*" or "default"
  const exports = new Map();  // exported name -> local expression
  const edits = [];  // [start, end, text]
  const cut = (from, to, text = "") => edits.push([from, to, text]);

  for (const node of program.body) {
    switch (node.type) {
      case "ImportDeclaration": {
        const bindings = node.specifiers.map((s) => {
          if (s.type === "ImportNamespaceSpecifier") return { imported: "*", local: s.local.name };
          if (s.type === "ImportDefaultSpecifier") {
            return { imported: "default", local: s.local.name };
          }
          return { imported: nameOf(s.imported, name), local: s.local.name };
        });
        imports.push({ from: node.source.value, bindings });
        cut(node.start, node.end);
        break;
      }
      case "ExportNamedDeclaration": {
        if (node.source) throw new Error(`${name}: export ... from is not supported`);
        const declaration = node.declaration;
        if (declaration) {
          if (declaration.type === "VariableDeclaration") {
            if (declaration.kind !== "const") {
              throw new Error(`${name}: export ${declaration.kind} is not supported; use const`);
            }
            for (const d of declaration.declarations) {
              const local = nameOf(d.id, name);
              exports.set(local, local);
            }
          } else {
            exports.set(declaration.id.name, declaration.id.name);
          }
          cut(node.start, declaration.start);
        } else {
          for (const s of node.specifiers) {
            exports.set(nameOf(s.exported, name), nameOf(s.local, name));
          }
          cut(node.start, node.end);
        }
        break;
      }
      case "ExportDefaultDeclaration": {
        const declaration = node.declaration;
        const named = (declaration.type === "FunctionDeclaration" ||
                       declaration.type === "ClassDeclaration") && declaration.id;
        if (named) {
          exports.set("default", declaration.id.name);
          cut(node.start, declaration.start);
        } else {
          exports.set("default", `${RESERVED}default`);
          cut(node.start, declaration.start, `const ${RESERVED}default = `);
          if (source[node.end - 1] !== ";") cut(node.end, node.end, ";");
        }
        break;
      }
      case "ExportAllDeclaration":
        throw new Error(`${name}: export * is not supported`);
      default:
        break;
    }
  }
  // The comments' cuts overlap neither each other nor the declarations' edits.
  edits.push(...commentEdits(source, comments, edits));
  return { name, source, imports, exports, edits };
}

function applyEdits(source, edits) {
  let text = source;
  for (const [from, to, insert] of [...edits].sort((a, b) => b[0] - a[0] || b[1] - a[1])) {
    text = text.slice(0, from) + insert + text.slice(to);
  }
  return text;
}

// The text of one module script that runs the entry module and, before it, every module it
// imports. modules: a Map from the names that imports use ("./page.js", "lichtkurven:core") to
// their source texts.
export function bundle(modules, entry) {
  const analysed = new Map();
  for (const [name, source] of modules) analysed.set(name, analyse(name, source));

  // Dependency order, each module after the ones it imports.
  const order = [];
  const state = new Map();  // name -> "visiting" | "done"
  const visit = (name, from) => {
    const module = analysed.get(name);
    if (!module) throw new Error(`${from}: no module ${name}`);
    if (state.get(name) === "done") return;
    if (state.get(name) === "visiting") throw new Error(`${from}: import cycle through ${name}`);
    state.set(name, "visiting");
    for (const i of module.imports) visit(i.from, name);
    state.set(name, "done");
    order.push(module);
  };
  visit(entry, "the entry");

  const variable = new Map(order.map((m, i) => [m.name, `${RESERVED}module${i}`]));
  const parts = [];
  for (const module of order) {
    const head = [];
    for (const i of module.imports) {
      const from = analysed.get(i.from);
      const source = variable.get(i.from);
      const named = [];
      for (const { imported, local } of i.bindings) {
        if (imported === "*") {
          head.push(`const ${local} = ${source};`);
          continue;
        }
        if (!from.exports.has(imported)) {
          throw new Error(`${module.name}: ${i.from} does not export ${imported}`);
        }
        named.push(imported === local ? local : `${JSON.stringify(imported)}: ${local}`);
      }
      if (named.length > 0) head.push(`const { ${named.join(", ")} } = ${source};`);
    }
    const exported = [...module.exports].map(([e, local]) => `${JSON.stringify(e)}: ${local}`);
    parts.push(`// ---- ${module.name}\n` +
               `const ${variable.get(module.name)} = (() => {\n${head.join("\n")}\n` +
               `${applyEdits(module.source, module.edits)}\n` +
               `return Object.freeze({ __proto__: null, ${exported.join(", ")} });\n})();\n`);
  }
  const text = parts.join("\n");
  // The result must itself be a valid module (a top-level await of a module, for one, is not).
  parse(text, "the bundle");
  return text;
}
