// The building and craft scripts.
// To add a script: declare it in VillageBuildingScripts.inc, write it here from ScriptSteps.
