#pragma once

#include <array>

// The words that proposed preset names are made of.

// clang-format off
inline constexpr std::array adjectiveWords {
    "adventurous", "aggressive", "agreeable", "alert", "alive", "amusing", "angry", "annoying", "anxious", "arrogant",
    "ashamed", "attractive", "average", "awful", "bad", "beautiful", "best", "better", "bewildering", "black", "bloody",
    "blue", "blushing", "brainy", "brave", "breakable", "breaking", "bright", "brutal", "busy", "calm", "careful",
    "cautious", "charming", "cheerful", "clean", "clear", "clever", "cloudy", "clumsy", "colourful", "comfortable",
    "concerning", "condemning", "confusing", "cooperative", "courageous", "crazy", "creepy", "crowding", "cruel",
    "curious", "cute", "dancing", "dangerous", "dark", "defeating", "defiant", "delightful", "determined", "different",
    "difficult", "disgusting", "distinct", "disturbing", "dizzy", "doubtful", "drab", "dull", "eager", "easy", "elated",
    "elegant", "embarrassing", "enchanting", "encouraging", "energetic", "enthusiastic", "envious", "evil", "exciting",
    "expensive", "exuberant", "fair", "faithful", "famous", "fancy", "fantastic", "fierce", "filthy", "fine", "foolish",
    "fragile", "frail", "frantic", "friendly", "frightening", "funny", "gentle", "gifted", "glamorous", "gleaming",
    "glittering", "glorious", "good", "gorgeous", "graceful", "grieving", "grotesque", "grumpy", "handsome", "happy",
    "healthy", "helpful", "helpless", "hilarious", "homeless", "homely", "horrible", "hungry", "hurt", "ill",
    "important", "impossible", "inexpensive", "innocent", "inquisitive", "itchy", "jealous", "jittery", "jolly",
    "joyous", "kind", "lazy", "light", "lively", "lone", "lonely", "long", "lovely", "lucky", "magnificent", "misty",
    "modern", "motionless", "muddy", "mushy", "mysterious", "nasty", "naughty", "nervous", "nice", "nutty", "obedient",
    "obnoxious", "odd", "old-fashioned", "open", "outrageous", "outstanding", "panicky", "perfect", "plain", "pleasant",
    "poised", "poor", "powerful", "precious", "prickly", "proud", "psychedelic", "putrid", "puzzling", "quaint", "real",
    "red-eyed", "relieving", "reptilian", "repulsive", "resonant", "rich", "scary", "selfish", "shiny", "shy", "silly",
    "sleepy", "smiling", "smoggy", "sore", "sparkling", "splendid", "spotless", "stormy", "strange", "stupid",
    "successful", "super", "talented", "tame", "tasty", "tender", "tense", "terrible", "thankful", "thoughtful",
    "thoughtless", "tiring", "tough", "troubling", "ugliest", "ugly", "uninterested", "unsightly", "unusual", "upset",
    "uptight", "vast", "victorious", "vivacious", "wandering", "weary", "wicked", "wide-eyed", "wild", "witty",
    "worried", "worrisome", "wrong", "zany", "zealous",
};

/** These may take a plural "s". */
inline constexpr std::array nounWords {
    "actor", "addition", "advertisement", "afternoon", "air", "airport", "ambulance", "animal", "answer", "apple",
    "area", "art", "back", "balloon", "banana", "beard", "bed", "boy", "breakfast", "brother", "camera", "candle",
    "car", "caravan", "carpet", "cartoon", "case", "change", "china", "computer", "connection", "connective", "crayon",
    "crowd", "daughter", "day", "dealer", "death", "diamond", "dinner", "disease", "doctor", "dog", "dream", "drop",
    "egg", "elephant", "engine", "evening", "eye", "face", "fact", "father", "flag", "flower", "football", "forest",
    "fountain", "friend", "function", "furnace", "game", "garage", "garden", "ghost", "girl", "groove", "guitar", "guy",
    "hair", "hamburger", "helicopter", "helmet", "holiday", "horse", "hospital", "house", "illusion", "insect", "iron",
    "island", "issue", "jackal", "juice", "kangaroo", "kind", "king", "kitchen", "kite", "lamp", "lawyer", "leather",
    "lighter", "lion", "liquid", "lizard", "lock", "machine", "magazine", "magician", "market", "microphone", "minute",
    "moment", "monkey", "morning", "mother", "motorcycle", "nail", "napkin", "needle", "nest", "night", "notebook",
    "number", "ocean", "office", "oil", "orange", "oyster", "painting", "parrot", "part", "pencil", "piano", "pillow",
    "pizza", "planet", "plastic", "point", "power", "president", "program", "queen", "question", "rain", "rainbow",
    "reason", "refrigerator", "restaurant", "right", "river", "rocket", "room", "rose", "school", "scooter", "service",
    "shampoo", "shoe", "side", "solid", "spoon", "state", "stone", "student", "sugar", "system", "tea", "teacher",
    "telephone", "television", "tent", "time", "train", "truck", "umbrella", "van", "vase", "vegetable", "vulture",
    "wall", "water", "week", "whale", "window", "wire", "wisdom", "world", "xylophone", "yak", "zebra", "zoo",
};

/** These are used only as they stand. */
inline constexpr std::array fixedNounWords {
    "algebra", "army", "battery", "batteries", "beach", "beaches", "branch", "branches", "brush", "bush", "business",
    "businesses", "calculus", "carbon", "child", "children", "church", "churches", "deluxe", "dress", "education",
    "energy", "family", "fancy", "fish", "funk", "furniture", "gas", "gases", "glass", "gold", "grass", "health",
    "honey", "hydrogen", "ice", "information", "insurance", "jelly", "jewellery", "knife", "knives", "library", "lunch",
    "lunches", "man", "match", "oxygen", "people", "person", "potato", "research", "sandwich", "shorts", "studies",
    "study", "synthesis", "traffic", "trousers", "tomato", "twist",
};
// clang-format on
