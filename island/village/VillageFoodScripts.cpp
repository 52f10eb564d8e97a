// The food, fire, herb, research and stew scripts.
// To add a script: declare it in VillageFoodScripts.inc, write it here from ScriptSteps.
