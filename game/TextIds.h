#pragma once

#include <cstdint>

// The ids of the texts the code looks up, posts or tests, each named once.
// Message ids are text ids, and the record's one-shot flags are indexed by them.
// An id the code starts to use gets its constant here, in its group.
namespace TextId {

// Screen labels.
inline constexpr int32_t HelpTitle = 112;
inline constexpr int32_t Menu = 113;
inline constexpr int32_t Credits = 114;
inline constexpr int32_t Yes = 120;
inline constexpr int32_t No = 121;
inline constexpr int32_t Loading = 123;  // "Loading..."
inline constexpr int32_t Done = 140;
inline constexpr int32_t Play = 190;
inline constexpr int32_t Quit = 193;
inline constexpr int32_t CollectionsTitle = 799;
inline constexpr int32_t Butterflies = 800;
inline constexpr int32_t Shells = 801;
inline constexpr int32_t Beetles = 802;
inline constexpr int32_t Pebbles = 803;
inline constexpr int32_t GongOfWonder = 804;
inline constexpr int32_t CountOf = 805;  // " of ", as in "5 of 12"

// The collections' hover line: " of 4 common butterflies found." and the
// eleven others after it, butterflies, shells, pebbles, then beetles.
inline constexpr int32_t CommonButterfliesFound = 98;

// The picture stories, each page's lines a run of ids from its first.
inline constexpr int32_t IntroPage1 = 362;  // "Once upon a time...", six lines
inline constexpr int32_t IntroPage2 = 368;  // "Oops!", five lines
inline constexpr int32_t ClickToContinue = 373;
inline constexpr int32_t IntroPage3 = 375;    // six lines, the last the tutorial question
inline constexpr int32_t GameWonStory = 382;  // six lines

// Villager status texts.
inline constexpr int32_t Decomposing = 211;
inline constexpr int32_t Nothing = 212;
inline constexpr int32_t Chatting = 228;
inline constexpr int32_t TellingJoke = 229;
inline constexpr int32_t Arguing = 230;
inline constexpr int32_t Complaining = 231;
inline constexpr int32_t Praising = 232;
inline constexpr int32_t Teaching = 233;
inline constexpr int32_t Jumpy = 235;
inline constexpr int32_t BuildingSmallHut = 237;
inline constexpr int32_t BuildingHospital = 238;
inline constexpr int32_t BuildingSewingHut = 239;
inline constexpr int32_t HarvestingCoconuts = 240;
inline constexpr int32_t ExaminingHut = 242;
inline constexpr int32_t FixingHut = 243;
inline constexpr int32_t GoingIndoors = 249;
inline constexpr int32_t RunningAway = 255;
inline constexpr int32_t RemovingVines = 270;
inline constexpr int32_t TellingStory = 309;
inline constexpr int32_t ListeningToStory = 310;
inline constexpr int32_t WaitingForSomeone = 313;
inline constexpr int32_t RetrievingFromPond = 318;
inline constexpr int32_t RetrievingGongPiece = 319;
inline constexpr int32_t ShakingHead = 322;
inline constexpr int32_t GreetingGuidingHand = 345;
inline constexpr int32_t TeachingChildren = 347;
inline constexpr int32_t AttendingLessons = 348;
inline constexpr int32_t PlayingTag = 349;
inline constexpr int32_t Sitting = 834;
inline constexpr int32_t Fishing = 836;
inline constexpr int32_t DisgustedByAlgae = 837;
inline constexpr int32_t Eating = 838;
inline constexpr int32_t Confused = 845;
inline constexpr int32_t OpeningCrate = 847;

// The status line's short messages about villagers.
inline constexpr int32_t ImprovedAtFarming = 3;
inline constexpr int32_t TryingToLearn = 6;
inline constexpr int32_t ImprovedAtResearch = 28;
inline constexpr int32_t ResearchNotSuccessful = 30;
inline constexpr int32_t NotSuccessful = 32;
inline constexpr int32_t ImprovedAtParenting = 33;
inline constexpr int32_t AlreadyMastered = 34;
inline constexpr int32_t ImprovedAtBuilding = 35;
inline constexpr int32_t MoreResearchNeeded = 36;  // the default reason of a confused villager
inline constexpr int32_t ImprovedAtHealing = 38;
inline constexpr int32_t TooHungryForLove = 46;
inline constexpr int32_t NotWellEnoughForLove = 47;
inline constexpr int32_t NursingABaby = 49;
inline constexpr int32_t SameGender = 50;
inline constexpr int32_t DidNotGoWell = 51;
inline constexpr int32_t TooYoung = 54;
inline constexpr int32_t ElderlyNotInterested = 55;
inline constexpr int32_t VillagerIsDead = 67;
inline constexpr int32_t HutInGoodRepair = 91;
inline constexpr int32_t NoRoomAtCrate = 848;

// The technologies screen.
inline constexpr int32_t FullyResearchedNotice = 60;
inline constexpr int32_t NotEnoughTechPoints = 62;
inline constexpr int32_t TechPointsAvailable = 88;  // the points follow after a blank
inline constexpr int32_t Buy = 197;
inline constexpr int32_t TechPointsLabel = 198;
inline constexpr int32_t TechnologiesTitle = 199;
// Each area's name twice (the caption as built, and as a hover puts it back),
// and its explanation.
inline constexpr int32_t FarmingName = 200;
inline constexpr int32_t MedicineName = 201;
inline constexpr int32_t ExplorationName = 202;
inline constexpr int32_t EngineeringName = 203;
inline constexpr int32_t ScienceName = 204;
inline constexpr int32_t CultureName = 205;
inline constexpr int32_t FarmingCaption = 723;
inline constexpr int32_t ScienceCaption = 724;
inline constexpr int32_t ExplorationCaption = 725;
inline constexpr int32_t EngineeringCaption = 726;
inline constexpr int32_t CultureCaption = 727;
inline constexpr int32_t MedicineCaption = 728;
inline constexpr int32_t FarmingInfo = 729;
inline constexpr int32_t ScienceInfo = 730;
inline constexpr int32_t ExplorationInfo = 731;
inline constexpr int32_t EngineeringInfo = 732;
inline constexpr int32_t CultureInfo = 733;
inline constexpr int32_t MedicineInfo = 734;
inline constexpr int32_t YourLevelIs = 735;     // "Your villagers have Level ", the level follows
inline constexpr int32_t NextLevelCosts = 736;  // the cost follows
inline constexpr int32_t CostCaption = 737;
inline constexpr int32_t PointsShort = 738;  // "pts"
inline constexpr int32_t FullyResearchedCaption = 739;
inline constexpr int32_t FullyMastered = 740;
inline constexpr int32_t PointsWord = 791;  // "points."

// The villager detail screen.
inline constexpr int32_t DaughterOf = 63;  // the parent's name follows
inline constexpr int32_t SonOf = 64;
inline constexpr int32_t NameCaption = 125;
inline constexpr int32_t SkillCaption = 126;
inline constexpr int32_t AgeCaption = 208;
inline constexpr int32_t SortByCaption = 209;
inline constexpr int32_t HealthCaption = 210;
inline constexpr int32_t DetailTitle = 325;
inline constexpr int32_t SkillsCaption = 326;
inline constexpr int32_t ResearchCaption = 327;
inline constexpr int32_t ParentingCaption = 328;
inline constexpr int32_t BuildingCaption = 329;
inline constexpr int32_t HealingCaption = 330;
inline constexpr int32_t GenderCaption = 331;
inline constexpr int32_t StatusCaption = 332;
inline constexpr int32_t LikesCaption = 333;
inline constexpr int32_t DislikesCaption = 334;
inline constexpr int32_t WeaningInCaption = 335;
inline constexpr int32_t Male = 336;
inline constexpr int32_t Female = 337;
inline constexpr int32_t DeadStatus = 338;
inline constexpr int32_t SickStatus = 339;
inline constexpr int32_t WeakenedStatus = 340;
inline constexpr int32_t ElderlyStatus = 341;
inline constexpr int32_t HealthyStatus = 342;
inline constexpr int32_t NursingForCaption = 343;
inline constexpr int32_t Minutes = 344;  // "min"

// The outfit dialog.
inline constexpr int32_t ChooseOutfit = 361;
inline constexpr int32_t OkButton = 111;

// The main screen's status line: its fixed texts, then the texts shown with a value.
inline constexpr int32_t WelcomeStatus = 26;
inline constexpr int32_t FoodAvailable = 44;
inline constexpr int32_t ThornsCleared = 45;
inline constexpr int32_t TribeLost = 56;
inline constexpr int32_t GamePaused = 69;
inline constexpr int32_t TechPointsValue = 71;
inline constexpr int32_t Hut1Built = 74;
inline constexpr int32_t Hut2Built = 75;
inline constexpr int32_t Hut3Built = 76;
inline constexpr int32_t VinesRemoved = 77;
inline constexpr int32_t LovelyHutRepaired = 78;
inline constexpr int32_t HospitalBuilt = 79;
inline constexpr int32_t SewingHutBuilt = 80;
inline constexpr int32_t FireHoursLeft = 81;
inline constexpr int32_t DamBuilt = 82;
inline constexpr int32_t RuinsRestored = 83;
inline constexpr int32_t CropsLeft = 84;
inline constexpr int32_t MinutesToCrops = 85;
inline constexpr int32_t CoconutsLeft = 87;
inline constexpr int32_t HerbsNeeded = 296;
inline constexpr int32_t StewReady = 297;

// The main screen's buttons and HUD captions.
inline constexpr int32_t FoodCaption = 2;
inline constexpr int32_t TechPointsCaption = 70;
inline constexpr int32_t MenuButton = 113;
inline constexpr int32_t PuzzlesButton = 115;
inline constexpr int32_t CollectionsButton = 116;
inline constexpr int32_t MapButton = 117;
inline constexpr int32_t TechButton = 118;
inline constexpr int32_t DetailButton = 119;
inline constexpr int32_t PopulationCaption = 124;
inline constexpr int32_t ActionCaption = 127;  // the name and skill captions are the detail screen's
inline constexpr int32_t ReplayTutorial = 388;

// The selected villager's rank and job on the HUD.
inline constexpr int32_t Untrained = 128;
inline constexpr int32_t ApprenticeRank = 130;
inline constexpr int32_t TraineeRank = 131;
inline constexpr int32_t AdeptRank = 132;
inline constexpr int32_t MasterRank = 133;
inline constexpr int32_t EsteemedElderRank = 134;
inline constexpr int32_t FarmerJob = 135;
inline constexpr int32_t ParentJob = 136;
inline constexpr int32_t BuilderJob = 137;
inline constexpr int32_t ScientistJob = 138;
inline constexpr int32_t DoctorJob = 139;

// What a carried villager sees at a place: "He" or "She" goes in front, but
// for the texts marked alone.
inline constexpr int32_t SeesMushroom = 141;
inline constexpr int32_t LooksExcitedly = 142;
inline constexpr int32_t CouldBuild = 143;
inline constexpr int32_t SeesOcean = 146;
inline constexpr int32_t SeesAlgae = 147;
inline constexpr int32_t SeesUnderWater = 148;
inline constexpr int32_t SeesCoveredFloor = 149;
inline constexpr int32_t SeesMosaic = 150;
inline constexpr int32_t SeesRestoration = 151;
inline constexpr int32_t CouldBuildDam = 152;
inline constexpr int32_t StreamBarelyPasses = 153;
inline constexpr int32_t SeesSomething = 154;
inline constexpr int32_t TooDeep = 155;
inline constexpr int32_t IdentifiesFish = 156;
inline constexpr int32_t SeesLagoon = 157;
inline constexpr int32_t CouldClimb = 158;
inline constexpr int32_t CannotClimbYet = 159;
inline constexpr int32_t TreesEmpty = 160;  // alone
inline constexpr int32_t SeesTwistedWood = 164;
inline constexpr int32_t CouldMakeScarecrow = 165;
inline constexpr int32_t SeesFlexibleWood = 166;
inline constexpr int32_t CouldResearch = 168;
inline constexpr int32_t SpotForFire = 169;  // alone
inline constexpr int32_t SeesFire = 170;
inline constexpr int32_t SeesDryGrass = 173;
inline constexpr int32_t SeesDryWood = 174;
inline constexpr int32_t SeesStrangePlant = 175;
inline constexpr int32_t SeesHospital = 176;
inline constexpr int32_t SeesSewingHut = 177;
inline constexpr int32_t NeedsIrrigation = 178;
inline constexpr int32_t CanWorkFields = 182;
inline constexpr int32_t SeesUnfinishedScarecrow = 183;
inline constexpr int32_t SeesBurialGround = 184;
inline constexpr int32_t SeesThorns = 185;
inline constexpr int32_t SeesVines = 186;
inline constexpr int32_t SeesWritings = 187;

// Status texts of leisure, care and celebrations.
inline constexpr int32_t RecoveringAtHospital = 144;
inline constexpr int32_t GoingToVillageCentre = 213;
inline constexpr int32_t GettingNewClothes = 216;
inline constexpr int32_t Strolling = 217;
inline constexpr int32_t Exercising = 218;
inline constexpr int32_t PlayingInStream = 219;
inline constexpr int32_t LookingAtDryShrubs = 220;
inline constexpr int32_t TryingToReachCoconuts = 221;
inline constexpr int32_t CuriousAboutVines = 222;
inline constexpr int32_t CuriousAboutSoilPatch = 223;
inline constexpr int32_t LookingAtTheFire = 224;
inline constexpr int32_t RainDancing = 226;
inline constexpr int32_t DoingLaundry = 227;
inline constexpr int32_t NotFeelingWell = 234;
inline constexpr int32_t BuryingTheDead = 263;
inline constexpr int32_t Celebrating = 271;
inline constexpr int32_t Embracing = 314;
inline constexpr int32_t HealingSomeone = 315;
inline constexpr int32_t CoolingFeetInStream = 346;
inline constexpr int32_t StrollCaringForBaby = 825;  // a mother's stroll
inline constexpr int32_t WorriedAboutHousing = 827;
inline constexpr int32_t Thinking = 828;
inline constexpr int32_t Bored = 829;
inline constexpr int32_t CuriousAboutThornyBushes = 830;
inline constexpr int32_t CuriousAboutAncientPlace = 831;
inline constexpr int32_t Dancing = 832;
inline constexpr int32_t RelaxingAtTheBeach = 833;
inline constexpr int32_t Reflecting = 839;
inline constexpr int32_t GettingADrink = 841;
inline constexpr int32_t HonoringTheDead = 846;
inline constexpr int32_t Relaxing = 858;

// The likes and dislikes, one comma list each: entry n is Interest n.
inline constexpr int32_t LikesList = 323;
inline constexpr int32_t DislikesList = 324;

// Pronouns put into story texts.
inline constexpr int32_t He = 352;
inline constexpr int32_t She = 353;
inline constexpr int32_t HeLower = 354;
inline constexpr int32_t SheLower = 355;
inline constexpr int32_t Him = 356;
inline constexpr int32_t Her = 357;  // also the female possessive
inline constexpr int32_t His = 358;

// Status texts of the building, food, fire, herb, stew and find work and of
// the sights and pleasures.
inline constexpr int32_t NatureCalling = 215;
inline constexpr int32_t AdmiringMosaic = 244;
inline constexpr int32_t RebuildingHut = 246;
inline constexpr int32_t Researching = 247;
inline constexpr int32_t GatheringFirewood = 250;
inline constexpr int32_t StartingFire = 251;
inline constexpr int32_t MakingCuttingTool = 252;
inline constexpr int32_t RetrievingCauldron = 253;
inline constexpr int32_t GatheringDryGrass = 254;
inline constexpr int32_t StudyingPlant = 262;
inline constexpr int32_t PlantingCrops = 264;
inline constexpr int32_t HarvestingCrops = 265;
inline constexpr int32_t AdmiringGong = 266;
inline constexpr int32_t RingingGong = 267;
inline constexpr int32_t ObservingGong = 268;
inline constexpr int32_t ReadingWall = 269;
inline constexpr int32_t UncoveringRuins = 286;
inline constexpr int32_t BuildingDam = 287;
inline constexpr int32_t BuildingScarecrow = 288;
inline constexpr int32_t StartingStew = 289;
inline constexpr int32_t AddingHerb = 290;
inline constexpr int32_t AddingFood = 291;
inline constexpr int32_t AddingWater = 292;
inline constexpr int32_t CuttingBriars = 298;
inline constexpr int32_t PickingMushroom = 299;
inline constexpr int32_t CollectingNewItem = 300;
inline constexpr int32_t CollectingUncommonItem = 301;
inline constexpr int32_t CollectingRareItem = 302;
inline constexpr int32_t CollectingForScientists = 303;
inline constexpr int32_t GoingSwimming = 305;
inline constexpr int32_t CatchingAlgaeFish = 307;
inline constexpr int32_t WateringCrops = 311;
inline constexpr int32_t CuriousAboutFlower = 316;
inline constexpr int32_t CaringForBaby = 320;
inline constexpr int32_t UnsureWhatToDo = 321;
inline constexpr int32_t WorriedAboutFood = 826;
inline constexpr int32_t EnjoyingPond = 844;

// What the work and its scripts post to the status line.
inline constexpr int32_t FeelsHealthier = 9;
inline constexpr int32_t AttemptingResearch = 27;
inline constexpr int32_t HerbUnderstood = 29;
inline constexpr int32_t InjuredAtWork = 31;
inline constexpr int32_t FoundCrab = 68;
inline constexpr int32_t TooFewPointsForClothes = 145;
inline constexpr int32_t SpecialWoodNeeded = 167;
inline constexpr int32_t TooLittleFoodForStew = 294;
inline constexpr int32_t NoFireBurning = 295;
inline constexpr int32_t PlentyOfHerbs = 304;
inline constexpr int32_t NotEnoughAlgaeFish = 308;
inline constexpr int32_t TooHardAlone = 849;

// What a stew does to its eater.
inline constexpr int32_t StewMadeIll = 10;
inline constexpr int32_t StewNoNeedToBreathe = 12;
inline constexpr int32_t StewNatureCalls = 13;
inline constexpr int32_t StewClearsNose = 14;
inline constexpr int32_t StewNasty = 15;
inline constexpr int32_t StewEnergy = 16;
inline constexpr int32_t StewTired = 17;
inline constexpr int32_t StewAllergic = 18;
inline constexpr int32_t StewThirsty = 19;
inline constexpr int32_t StewVerySpicy = 20;
inline constexpr int32_t StewSweetSmell = 21;
inline constexpr int32_t StewRestored = 24;
inline constexpr int32_t StewBurns = 25;

// What a ringing of the gong grants or takes.
inline constexpr int32_t GongGrantsFood = 273;
inline constexpr int32_t GongGrantsTechnology = 274;
inline constexpr int32_t GongGrantsVision = 275;
inline constexpr int32_t GongGrantsLife = 276;
inline constexpr int32_t GongGrantsLuck = 277;
inline constexpr int32_t GongGrantsYouth = 278;
inline constexpr int32_t GongGrantsWisdom = 279;
inline constexpr int32_t GongGrantsHealth = 280;
inline constexpr int32_t GongTakesHealth = 281;
inline constexpr int32_t GongTakesFood = 282;
inline constexpr int32_t GongTakesTechnology = 283;
inline constexpr int32_t GongTakesYouth = 284;
inline constexpr int32_t GongTakesLife = 285;

// What a villager let go at a place refuses, or the tip it brings.
inline constexpr int32_t NoFirewood = 39;
inline constexpr int32_t AlgaeFishNeeded = 40;  // queued, not one-shot
inline constexpr int32_t DryGrassNeeded = 41;
inline constexpr int32_t OnlyChildrenSeeFinds = 42;
inline constexpr int32_t SkilledScientistNeeded = 43;
inline constexpr int32_t NotEnoughHousing = 52;  // queued, not one-shot
inline constexpr int32_t NoCoconutsLeft = 59;
inline constexpr int32_t ChildrenCannotSwim = 89;
inline constexpr int32_t UnclearWhatToDo = 96;
inline constexpr int32_t SoilTooDry = 179;
inline constexpr int32_t SharpToolNeeded = 180;
inline constexpr int32_t MarkingsMakeNoSense = 181;
inline constexpr int32_t BuilderTip = 417;
inline constexpr int32_t FishingTip = 424;
inline constexpr int32_t ResearchTip = 426;
inline constexpr int32_t ChildrenDoNotWork = 438;
inline constexpr int32_t AncientWritings = 446;  // queued, not one-shot
inline constexpr int32_t TrainedBuilderNeeded = 850;

// The gravestone.
inline constexpr int32_t HereLies = 206;  // the name follows
inline constexpr int32_t JobCaption = 207;

// One-shot messages: a new game sets the flags of these ids (389 has no text).
inline constexpr int32_t FirstOneShot = 389;
inline constexpr int32_t LastOneShot = 481;
// The messages a screen shows with its message sound.
inline constexpr int32_t FirstSoundedMessage = 389;
inline constexpr int32_t LastSoundedMessage = 482;

// The tutorial's texts: even ids up to 420 are instructions, each followed by
// its "done" message; then the welcome, retries and hints.
inline constexpr int32_t FirstTutorial = 390;
inline constexpr int32_t LastTutorial = 438;
inline constexpr int32_t FirstTutorialDone = 391;
inline constexpr int32_t LastTutorialDone = 421;
inline constexpr int32_t LastTutorialStep = 414;  // the instructions that wait for the player end here

// The tutorial's instructions that move the camera or point an arrow.
inline constexpr int32_t DragViewStep = 390;
inline constexpr int32_t DragViewDone = 391;
inline constexpr int32_t VillagerSelectedDone = 393;
inline constexpr int32_t VillagerMovedDone = 395;
inline constexpr int32_t FishingStep = 396;
inline constexpr int32_t FishingDone = 397;  // the first fish caught
inline constexpr int32_t ResearchStep = 398;
inline constexpr int32_t ResearchDone = 399;  // the first research that worked
inline constexpr int32_t TechScreenStep = 400;
inline constexpr int32_t FirewoodStep = 402;
inline constexpr int32_t FirewoodDone = 403;
inline constexpr int32_t KindlingStep = 404;
inline constexpr int32_t KindlingDone = 405;
inline constexpr int32_t FirePitStep = 406;
inline constexpr int32_t FirePitDone = 407;
inline constexpr int32_t PuzzlesScreenStep = 408;
inline constexpr int32_t MatingDone = 411;  // the first couple gone indoors
inline constexpr int32_t ShellStep = 412;
inline constexpr int32_t CollectionsScreenStep = 414;
inline constexpr int32_t HutStep = 416;
inline constexpr int32_t HealingStep = 418;
inline constexpr int32_t HealingDone = 419;
inline constexpr int32_t DetailScreenStep = 420;
inline constexpr int32_t Welcome = 422;
inline constexpr int32_t FirstDeathMessage = 431;
// The first visit's welcome of a screen.
inline constexpr int32_t CollectionsWelcome = 415;
inline constexpr int32_t TechWelcome = 401;
inline constexpr int32_t DetailWelcome = 421;
// The first skill preference set on the detail screen.
inline constexpr int32_t FirstPreferredSkill = 436;
// The tutorial's closing words.
inline constexpr int32_t RealTimeGame = 433;
inline constexpr int32_t BasicsMastered = 434;
// The tutorial's hints end here: after No only the welcome stays among them.
inline constexpr int32_t LastTutorialHint = 445;
// Hints after a first failure.
inline constexpr int32_t FishingRetry = 425;
inline constexpr int32_t ResearchRetry = 427;
inline constexpr int32_t MatingRetry = 428;
inline constexpr int32_t NotSickHint = 430;
// The first nursing mother's care.
inline constexpr int32_t FirstNursingMotherMessage = 429;
inline constexpr int32_t ConfusedHint = 435;

// Milestone messages.
inline constexpr int32_t CollectableMessage = 413;
inline constexpr int32_t FoodSecureMessage = 443;
inline constexpr int32_t OldEnoughToWorkMessage = 444;
inline constexpr int32_t GongStruckMessage = 447;
inline constexpr int32_t SkillMasteredMessage = 448;
inline constexpr int32_t StoryTimeMessage = 449;
inline constexpr int32_t FifteenPeopleMessage = 450;
inline constexpr int32_t TwentyFivePeopleMessage = 451;
inline constexpr int32_t FiftyPeopleMessage = 452;
inline constexpr int32_t MostPeopleMessage = 453;
inline constexpr int32_t NewRecipeMessage = 454;
inline constexpr int32_t CoconutsLowMessage = 455;
inline constexpr int32_t TribeLostMessage = 456;
inline constexpr int32_t BirdsMessage = 457;
inline constexpr int32_t LovelyHutMessage = 458;
inline constexpr int32_t FireMessage = 459;
inline constexpr int32_t ScarecrowMessage = 460;
inline constexpr int32_t TotemMessage = 461;
inline constexpr int32_t HospitalMessage = 462;
inline constexpr int32_t HerbMasteryMessage = 463;
inline constexpr int32_t SewingHutMessage = 464;
inline constexpr int32_t DamMessage = 465;
inline constexpr int32_t CuttingToolMessage = 466;
inline constexpr int32_t StewPuzzleMessage = 467;
inline constexpr int32_t VineWallMessage = 468;
inline constexpr int32_t RuinsDigMessage = 469;
inline constexpr int32_t BoxedGongMessage = 470;
inline constexpr int32_t SunkenGongMessage = 471;
inline constexpr int32_t BriarsMessage = 472;
inline constexpr int32_t InlaidGongMessage = 473;
inline constexpr int32_t GongRestoredMessage = 474;
inline constexpr int32_t SustainableFishingMessage = 475;
inline constexpr int32_t HutMessage = 476;  // every hut's; its flag stays set
inline constexpr int32_t FirstCollectionMessage = 477;  // one per set, in set order
inline constexpr int32_t AllCollectionsMessage = 481;

// Epitaphs: two for each best skill, two for the young, one for an elder with a totem.
inline constexpr int32_t ChildOfTheEarth = 483;
inline constexpr int32_t NaturesFriend = 484;
inline constexpr int32_t DedicatedStudent = 485;
inline constexpr int32_t InspiredInventor = 486;
inline constexpr int32_t ParentTeacherFriend = 487;
inline constexpr int32_t DedicatedToChildren = 488;
inline constexpr int32_t GuardianOfHealth = 489;
inline constexpr int32_t DedicatedToOthers = 490;
inline constexpr int32_t InspiredArchitect = 491;
inline constexpr int32_t StrongArmsBigHeart = 492;
inline constexpr int32_t CuriousAndPlayful = 493;
inline constexpr int32_t LovingAndSpecial = 494;
inline constexpr int32_t EsteemedElder = 495;

// The amount template "Your villagers | @ ~" and its words.
inline constexpr int32_t AmountTemplate = 642;
inline constexpr int32_t Gain = 645;
inline constexpr int32_t Lose = 646;
inline constexpr int32_t FoodNoun = 647;
inline constexpr int32_t TechPointsNoun = 648;

// Tips, one line each; the loading screen shows one of the first thirty.
inline constexpr int32_t FirstTip = 741;
inline constexpr int32_t LastLoadingTip = 770;
inline constexpr int32_t LastTip = 790;

// Slot names and buttons.
inline constexpr int32_t TribeLabel = 811;  // "Tribe: ", the name follows
inline constexpr int32_t NameYourTribe = 812;
inline constexpr int32_t ChangeTribeTitle = 813;
inline constexpr int32_t NewPlayer = 814;  // the name of a free slot
inline constexpr int32_t Ok = 815;
inline constexpr int32_t Cancel = 816;
inline constexpr int32_t Delete = 817;
inline constexpr int32_t ConfirmDelete = 819;

// The title menu.
inline constexpr int32_t ConfirmStartOver = 93;
inline constexpr int32_t StartOver = 191;
inline constexpr int32_t Options = 192;  // also the options dialog's title
inline constexpr int32_t ChangeTribe = 195;
inline constexpr int32_t CurrentTribe = 196;

// The options dialog's captions, in its rows' order.
inline constexpr int32_t SoundsCaption = 878;
inline constexpr int32_t MusicCaption = 879;
inline constexpr int32_t MusicTracksCaption = 880;
inline constexpr int32_t DifficultyCaption = 883;
inline constexpr int32_t Easy = 884;
inline constexpr int32_t Hard = 886;
inline constexpr int32_t GameSpeedCaption = 887;
inline constexpr int32_t Paused = 888;
inline constexpr int32_t NormalSpeed = 889;  // "Normal", also the normal difficulty
inline constexpr int32_t HalfSpeed = 890;
inline constexpr int32_t DoubleSpeed = 891;
inline constexpr int32_t FullscreenCaption = 892;
inline constexpr int32_t On = 893;
inline constexpr int32_t Off = 894;

// Questions.
inline constexpr int32_t NewClothesQuestion = 820;

// The overview map.
inline constexpr int32_t OverviewTitle = 797;
inline constexpr int32_t OverviewWelcome = 432;

// The puzzles and milestones screen.
inline constexpr int32_t PuzzlesTitle = 798;
inline constexpr int32_t StatisticsButton = 806;
inline constexpr int32_t MilestoneNotCompleted = 97;
inline constexpr int32_t CompletedIn = 807;  // "Completed in ", the hours follow
inline constexpr int32_t Hours = 808;
inline constexpr int32_t PuzzlesWelcome = 409;

// The statistics dialog: its headers, the captions of its thirteen rows (the
// first, then twelve in a run) and the upload's notices.
inline constexpr int32_t YourStatistics = 860;
inline constexpr int32_t InternetStatistics = 861;
inline constexpr int32_t HoursPlayedCaption = 862;
inline constexpr int32_t YourRank = 863;
inline constexpr int32_t PressRefresh = 864;
inline constexpr int32_t PointsEarnedCaption = 865;  // rows 1 to 12: 865 to 876
inline constexpr int32_t Refresh = 818;
inline constexpr int32_t SendingStats = 821;
inline constexpr int32_t StatsUpdated = 822;
inline constexpr int32_t UpdateFailed = 823;

}  // namespace TextId
