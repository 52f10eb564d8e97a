// The leisure, sight and happening scripts.
// To add a script: declare it in VillageLeisureScripts.inc, write it here from ScriptSteps.
