// The work scripts.
// To add a script: declare it in VillageWorkScripts.inc, write it here from ScriptSteps.
