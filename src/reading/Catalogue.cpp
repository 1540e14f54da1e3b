/*
 * Keeps the text of a reading as four tables of C strings in matching order, one entry per major
 * arcana card from the Fool to the World: the card's name, what it foretells, the crystal paired
 * with it and what that crystal does for its keeper. LoadCatalogue turns each table into QStrings
 * in the shared tables CardNames, CardMeanings, CrystalNames and CrystalDescriptions, so one index
 * reaches all four; index 13, for example, gives Death, its meaning, Obsidian and the Obsidian
 * text. DrawReading calls LoadCatalogue each time it picks an index, so the shared tables are
 * rebuilt on every draw and hold the same text after each call.
 */
#include "reading/modLumenfold.h"

namespace modLumenfold
{

namespace
{

// Indexed by the card's number in the major arcana, the Fool being 0 and the World 21.
const char* const cardNames[CatalogueSize] = {
    "Fool",     "Magician", "Priestess", "Empress", "Emperor",    "Hierophant", "Lovers",     "Chariot",
    "Strength", "Hermit",   "Wheel",     "Justice", "Hanged Man", "Death",      "Temperance", "Devil",
    "Tower",    "Star",     "Moon",      "Sun",     "Judgment",   "World",
};

// What each card foretells and advises, spoken to the person who asked.
const char* const cardMeanings[CatalogueSize] = {
    // 0 Fool
    "The Fool sets you at the start of a new journey. New ventures call to you, and your open heart"
    " will carry you further than careful plans. This is a good time to invest money and energy, yet"
    " think twice before you sign anything or leap where you cannot see the ground.",
    // 1 Magician
    "Your will is strong and your hands are skilled. The Magician tells you that all you need is"
    " already within your reach, so use your creativity now. Start the project you have been putting"
    " off and take the risks it asks of you; fortune favours the brave.",
    // 2 Priestess
    "Your intuition and your emotions are steering your decisions, and they see further than reason"
    " for now. Be patient and listen to the quiet voice within. Don't force an answer; wisdom is on"
    " its way and will come in its own time.",
    // 3 Empress
    "The decisions ahead are in your own hands, and you have the strength to make them well. Take"
    " calculated risks rather than blind ones and your efforts will flourish. News of a wedding or of"
    " a birth may soon reach you and bring joy to your home.",
    // 4 Emperor
    "The Emperor asks you to order your affairs and plan each step before you take it. Let logic and"
    " reason guide you rather than passing moods.  Authority is coming your way, at work and at home,"
    " and with it wealth and lasting stability. Build firm foundations now and others will come to"
    " rely on you.",
    // 5 Hierophant
    "You are weighing your social standing against your conscience. Follow the path your heart knows"
    " to be right. A search for deeper wisdom begins, and a marriage or a lasting partnership may be"
    " near at hand.",
    // 6 Lovers
    "Take a close look at the relationships in your life. Some deserve your time and tenderness and"
    " will flourish if you nurture them; others have run their course, and it is wiser to end them."
    " Face the choice with optimism, for the ties you keep will grow stronger.",
    // 7 Chariot
    "Success is near, and it will come through perseverance. Hold the reins firmly, make your"
    " decisions without wavering and keep your eyes fixed on the goal. This is also a good time to"
    " travel; a journey may open a road you did not expect to find.",
    // 8 Strength
    "Legal matters may soon need your attention. Like the woman who calms the lion with her hands,"
    " meet them with quiet strength, not force. Seek the counsel of elders, stay in balance, and"
    " your sound, patient judgement will win out.",
    // 9 Hermit
    "This is a time to withdraw a little and reflect. Act with prudence and stay vigilant, for not"
    " everything is as it seems. You would gain much from a mentor; look for a wise guide who can"
    " light the next part of your path.",
    // 10 Wheel
    "The Wheel is turning in your favour. Unexpected gains are heading your way as destiny takes a"
    " new direction. Luck is with you now, and old problems that have weighed on you so long come"
    " to an end.",
    // 11 Justice
    "You will need courage and willpower in the days ahead, and you have more of both than you think."
    " Step back and look at the big picture rather than the small details that trouble you. Judge"
    " people and events without prejudice, and give every voice a fair hearing. Fairness now will"
    " repay you many times over.",
    // 12 Hanged Man
    "Rise above your material concerns for a while. The Hanged Man asks you to let go, to make"
    " sacrifices and to wait patiently while things settle.  What looks like a pause is a time of"
    " preparation; a rebirth is coming, and you will see your life from a new angle.",
    // 13 Death
    "Do not fear this card. It announces a new life built from scratch. Give up the old habits that"
    " no longer serve you and make room for what lies waiting. Many changes are coming at once, and"
    " though some may unsettle you, they clear the way for growth.",
    // 14 Temperance
    "Be patient with the views of others, even when they differ sharply from your own. Seek a"
    " compromise and keep a cool mind when tempers flare around you. By blending opposites with care"
    " you will restore harmony to your home, your work and your relationships.",
    // 15 Devil
    "The Devil shows the dark side of your desires. Material temptation tugs at you, and harmful"
    " habits may be tightening their grip. Look honestly at what rules you. If you give in, failure"
    " or loss may follow; if you break free, you regain your power.",
    // 16 Tower
    "Expect a sudden disruption. A relationship may end without any warning, and your money may"
    " become insecure for a time. Do not cling to what is falling; what survives the storm is what"
    " was truly built to last.",
    // 17 Star
    "After the storm comes the Star, bringing hope, inspiration and balance. Your optimism returns"
    " and your soul feels lighter. Others notice the calm you carry and you become a good influence"
    " on those around you. Keep faith in your dreams; they are within reach.",
    // 18 Moon
    "Your intuition is at its peak, so trust what you sense rather than what you are told. This is"
    " not the moment to begin new ventures. Illusions surround you and may lead you to poor"
    " decisions; wait until the fog lifts and the path ahead becomes clear again.",
    // 19 Sun
    "Enthusiasm fills your days and your passion for your work shines through everything you do. Your"
    " efforts will be rewarded, and acclaim will follow. Enjoy this bright season and share your"
    " warmth with all those you love.",
    // 20 Judgment
    "The hard work you have put in is about to be rewarded, and the results will speak for you.  Your"
    " health improves and your stamina returns. Changes in career are likely; a new calling may"
    " reveal itself. Answer it with confidence, for you have earned this fresh beginning.",
    // 21 World
    "Trust those who mean well by you and accept the help they offer. The World brings success,"
    " fulfilment and the completion of a long cycle. Goals you have chased for years are now within"
    " your grasp. Celebrate what you've achieved, then prepare for the next great adventure.",
};

// The crystal paired with each card.
const char* const crystalNames[CatalogueSize] = {
    "Green Tourmaline", "Quartz Crystal", "Agate Geode", "Emerald",
    "Carnelian",        "Diamond",        "Ruby",        "Pyrite",
    "Tiger Eye",        "Peridot",        "Jade",        "Petrified Wood",
    "Moss Agate",       "Obsidian",       "Kunzite",     "Tektite",
    "Lodestone",        "Moldavite",      "Moonstone",   "Amber",
    "Amethyst",         "Turquoise",
};

// What each crystal does for its keeper, and for the longer entries what the stone is like.
const char* const crystalDescriptions[CatalogueSize] = {
    // 0 Green Tourmaline
    "Green Tourmaline brings joy and happiness to the one who keeps it. It teaches patience with"
    " yourself and tolerance of others, softening the sharp edges of daily life. Healers value it as"
    " a stone for channelling energy and for protection against harm.",
    // 1 Quartz Crystal
    "Quartz Crystal forms long, six-sided points that range from clear white to smoky brown. It is"
    " among the most common minerals on earth and one of the most valued by healers, who call it the"
    " master stone. Held in the hand, it is said to clear distress and chase away negative thoughts,"
    " leaving the mind calm and open. It amplifies the energy of other stones and speeds the healing"
    " of body and spirit. Place it before you when you meditate to focus your attention, and carry it"
    " with you to stay grounded when life becomes hectic.",
    // 2 Agate Geode
    "An Agate Geode hides a sparkling hollow of crystals inside a plain, rough shell. It awakens"
    " intuition and nourishes psychic gifts, helping you see what lies beneath the surface. It"
    " protects and calms the one who keeps it, and it brings courage and good luck to new endeavours.",
    // 3 Emerald
    "Emerald is the rich green gem of spring, prized by kings and queens for thousands of years. Its"
    " colour alone is said to calm the eyes and soothe an uneasy heart. In India it is linked with"
    " Mercury, the planet of communication and reason, and is worn to sharpen the intellect and make"
    " speech clear and persuasive. Healers use it to restore balance and vitality after illness. Kept"
    " close, emerald draws good fortune and wealth to its owner and rewards patience with lasting"
    " prosperity.",
    // 4 Carnelian
    "Carnelian is a warm orange stone, glowing like coals when light passes through it. It"
    " strengthens the memory and steadies a mind that wavers between choices, helping you settle and"
    " act. Artists and writers keep it for the creative energy it brings. In old times it was worn to"
    " give courage to those who spoke in public and to keep the heart warm.",
    // 5 Diamond
    "Diamond is the hardest of all natural stones, formed from pure carbon under immense heat and"
    " pressure deep within the earth. Its name comes from an ancient Greek word meaning"
    " unconquerable, and it stands for love that endures. Astrologers link it with Venus, the goddess"
    " of love and beauty, and it has long been given as a pledge of faithfulness. For its keeper it"
    " brings well-being, success and spiritual growth. Its clear light is believed to bring body and"
    " soul into balance and to amplify every good intention.",
    // 6 Ruby
    "Ruby is the precious red stone of fire, passion and courage, once called the king of gems. Its"
    " deep colour ranges from pink to the red of pigeon's blood, the shade most treasured by"
    " jewellers. Warriors of old wore it into battle believing it would keep them safe. Choose your"
    " ruby with great care, for a flawed stone is said to bring trouble rather than luck. A fine one,"
    " worn against the skin, relieves stress and fear, lifts the spirit and fills the heart with"
    " renewed energy and the will to love.",
    // 7 Pyrite
    "Pyrite helps you overcome opposing forces and shields you from negative energies sent your way."
    " It strengthens self-control and sharpens both intellect and will, so that your actions follow"
    " your intentions. It is also a grounding stone that gently supports healing.",
    // 8 Tiger Eye
    "Tiger Eye is a brown stone crossed by golden bands that flash and shimmer as it turns in the"
    " light, like the eye of a great cat watching in the grass. It teaches patience and the art of"
    " right timing: when to wait and when to spring. Carry it with you when a decision is near, and"
    " it will help you see clearly, hold steady under pressure and move only when the moment is ripe.",
    // 9 Peridot
    "Peridot is an olive to lime green gem that forms deep in the earth and reaches the surface"
    " through volcanoes; some pieces have even fallen from the sky inside meteorites. The ancient"
    " Egyptians called it the gem of the sun and believed it guarded against the terrors of the"
    " night. Peridot restores confidence and optimism after setbacks, easing jealousy, guilt and"
    " resentment. Wear it whenever you need to begin again, and it will remind you of your worth and"
    " help you face the world with a lighter heart.",
    // 10 Jade
    "Jade is a hard, pale green stone, so tough that early peoples made it into tools and weapons"
    " before they learned to carve it into jewels. In the East it has been cherished for thousands of"
    " years as a symbol of purity, virtue and long life. It is linked with Mercury, the planet of"
    " communication, and helps its keeper express thoughts with clarity and grace. Healers have long"
    " used it for troubles of the skin and kidneys and to ease allergies. Keep a smooth piece in your"
    " pocket and let it cool and calm you.",
    // 11 Petrified Wood
    "Petrified Wood is a tree turned to stone, cell by cell, over millions of years. It brings"
    " reason and order to your thinking and steadies your emotions, so that you build a life that"
    " is practical, patient and lasting.",
    // 12 Moss Agate
    "Moss Agate, with its green veins like tiny plants trapped in clear stone, releases you from"
    " whatever holds you back. It is a stone of abundance and prosperity, favoured by gardeners and"
    " by farmers, and it encourages independence and self-reliance.",
    // 13 Obsidian
    "Obsidian is black volcanic glass, born when molten lava cools far too fast to form crystals. It"
    " sweeps away obsolete ideas and outworn beliefs so that new ones can take root. A strongly"
    " grounding stone, it anchors you firmly to the earth and protects your mind from negative"
    " thoughts.",
    // 14 Kunzite
    "Kunzite, in soft shades of pink and lilac, is a stone of peace and tranquillity and of a pure"
    " heart. Keep it near you when your road grows rocky: obstacles seem smaller in its presence,"
    " while stress and anger loosen their hold on you.",
    // 15 Tektite
    "Tektite is a black natural glass, pitted and grooved, born when a meteorite struck the earth"
    " and melted the rock. A symbol of totality and completion, it draws in the energy around it"
    " and grants its keeper wisdom.",
    // 16 Lodestone
    "Lodestone is a natural magnet that draws iron to itself, and it draws good things to you in the"
    " same way. It helps you recover from hard times and attracts love and good fortune into your"
    " life. Since antiquity it has been kept as a guard against spells and curses.",
    // 17 Moldavite
    "Moldavite is a rare, bottle green glass, made as a meteorite struck Central Europe some"
    " fifteen million years ago and the heat of the impact melted the local rock. It brings hope"
    " and happiness to its keeper and renews feelings that had faded. Many people use it as a"
    " companion on inner journeys of the mind.",
    // 18 Moonstone
    "Moonstone is a translucent stone with a soft blue or silvery sheen that seems to float beneath"
    " its surface like moonlight on water. It is tied to the crown centre at the top of the head, the"
    " seat of higher awareness. Moonstone clears away confusion and deepens your intuition, helping"
    " you trust the quiet knowing that arises within you.",
    // 19 Amber
    "Amber is the fossilised resin of long-dead conifers, warm to the touch and golden as honey. It"
    " brings vitality, health and creativity to its keeper. Amber soothes frayed nerves and clears"
    " the mind while gently energising the body, and for centuries it has been worn as a good-luck"
    " charm.",
    // 20 Amethyst
    "Amethyst is a purple variety of quartz whose colour ranges from pale lavender to deep royal"
    " violet. Its name comes from an old Greek word meaning not drunk, for it was believed to guard"
    " against intoxication, and it is still kept as a help against addiction of every kind. It eases"
    " stress, calms your mind and keeps nightmares away when placed beneath your pillow at night."
    " Amethyst is a favourite companion for prayer and meditation, opening the inner eye to vision"
    " and insight.",
    // 21 Turquoise
    "Turquoise is a sky blue to blue green stone, often veined with brown or black, treasured by the"
    " peoples of Persia, Egypt and the American Southwest for many thousands of years. It was set in"
    " masks, shields and jewellery to bring its wearer protection and strength. Turquoise brings hope"
    " and the determination to see your plans through, building a bridge between what you wish for"
    " and what becomes real. It is a grounding stone that keeps your feet on the earth while your"
    " spirit reaches high.",
};

// Copies one source table into its shared counterpart, entry by entry. The parameter is a
// reference to an array of exactly CatalogueSize pointers, so handing it a table of any other
// declared length fails to compile instead of reading past the end. QString::fromLatin1 takes each
// byte as the character with the same code, so text kept to plain ASCII reads the same as it would
// under UTF-8, while any byte above 127 would come out as a single Latin-1 character rather than
// as part of a multi-byte sequence.
void Fill(TextTable& table, const char* const (&texts)[CatalogueSize])
{
    // Every slot from 0 up to CatalogueSize - 1 is overwritten, so whatever the shared table held
    // before is replaced and a second call leaves exactly the same contents as the first; the
    // table must accept every index in that range.
    for (int i = 0; i < CatalogueSize; ++i)
        table[i] = QString::fromLatin1(texts[i]);
}

} // namespace

// Fills the four shared tables from the source tables above. It takes no input and rebuilds every
// entry each time, so running it again changes nothing that a reader could see. DrawReading runs
// it on each draw after choosing the index, so code that reads the shared tables before any
// reading has been drawn needs this to have been called first.
void LoadCatalogue()
{
    // None of the four calls reads another's table, so their order does not matter; what matters
    // is that all four use the same card order. CardNames[0] is Fool and CardMeanings[0] begins
    // with the Fool's new journey.
    Fill(CardNames, cardNames);
    // Each meaning speaks to the person who asked; index 19 gives the Sun's text about enthusiasm
    // and acclaim, index 16 the Tower's sudden disruption.
    Fill(CardMeanings, cardMeanings);
    // Crystal i is the stone paired with card i, not an independent list: CrystalNames[8] is Tiger
    // Eye, which goes with Strength, and CrystalNames[21] is Turquoise, which goes with the World.
    Fill(CrystalNames, crystalNames);
    // Descriptions follow the crystal order, so CrystalDescriptions[i] describes CrystalNames[i];
    // index 13 describes Obsidian as black volcanic glass, matching Death at the same index.
    Fill(CrystalDescriptions, crystalDescriptions);
}

} // namespace modLumenfold
