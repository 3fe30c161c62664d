// Resolves the modules that only the page's build writes (lichtkurven:form, lichtkurven:texts, …)
// to small stand-ins in stubs/, so that the page's scripts run under Node without a web build.
export async function resolve(specifier, context, next) {
  if (specifier.startsWith("lichtkurven:")) {
    const name = specifier.slice("lichtkurven:".length);
    return { url: new URL(`./stubs/${name}.mjs`, import.meta.url).href, shortCircuit: true };
  }
  return next(specifier, context);
}
