// The page's start: the window on the core embedded in the page.
import core from "lichtkurven:core";
import { start } from "./page.js";

start(core);
