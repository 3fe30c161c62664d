// node --import register.mjs: the page's built modules come from stubs/ (see loader.mjs).
import { register } from "node:module";

register("./loader.mjs", import.meta.url);
