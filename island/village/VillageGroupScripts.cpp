// The group and social scripts.
// To add a script: declare it in VillageGroupScripts.inc, write it here from ScriptSteps.
