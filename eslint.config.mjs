// ESLint for the page's modules, the build scripts of the page, the browser tests and the
// browser benchmark: `npx eslint` at the top of the source tree (a ctest test with label web).
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["build/**", "node_modules/**"] },
  js.configs.recommended,
  {
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules: {
      "no-var": "error",
      "prefer-const": "error",
      eqeqeq: "error",
      "no-implicit-globals": "error",
      // Taking a property out of an object by naming it beside the rest is no unused name.
      "no-unused-vars": ["error", { ignoreRestSiblings: true }],
      "no-use-before-define": ["error", { functions: false, classes: true, variables: true }],
    },
  },
  // The page: modules in the browser, in the language the browsers it is meant for all run.
  {
    files: ["web/*.js"],
    languageOptions: {
      ecmaVersion: 2019,
      sourceType: "module",
      globals: { ...globals.browser },
    },
    rules: { "no-shadow": "error" },
  },
  // The page's build scripts, the tests and the benchmark run under Node; the functions they hand
  // to the browser run there.
  {
    files: ["web/*.mjs", "tests/web/**/*.mjs", "bench/*.mjs", "eslint.config.mjs"],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: "module",
      globals: { ...globals.node, ...globals.browser },
    },
  },
];
