/*
 * Turns the people rig's JSON into two scene templates, one for customers and one for a named
 * barber. Each factory first reads what it needs into a looks struct, so a content error throws
 * while the template is being made. The returned function holds that struct by value and reads no
 * JSON. Run on a root object, it sets scale and sorting, adds a PersonPose, builds the part tree,
 * then dresses the parts and attaches the components that point at them. BuiltParts carries the
 * part objects and renderers between these steps by name, and the starting pose is played last.
 */
#include "scenes/PersonRig.h"

#include "barbers/BarberChar.h"
#include "barbers/barberAnimation.h"
#include "barbers/barberChar_Blink.h"
#include "customers/ClothChooser.h"
#include "customers/CustomerEmotions.h"
#include "customers/CustomerHairStyle.h"
#include "customers/CustomerMovement.h"
#include "customers/Customerbehavior.h"
#include "customers/customerCreator.h"
#include "customers/obj_sortingOrder.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "scenes/SceneData.h"
#include "ui_motion/PersonPose.h"

namespace tw {
namespace {

// Goes through at(i) for each entry, so one that is not a text fails with its index in the error's
// path.
std::vector<std::string> strings(const SceneData& list) {
    std::vector<std::string> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list.at(i).string());
    return out;
}

// Each section of a pose is optional, and one that is absent leaves the default of
// PersonPose::Pose. Offsets, rotations and swings are keyed by the names used in the rig, and
// those names are not checked against the parts here.
PersonPose::Pose readPose(const SceneData& p) {
    PersonPose::Pose pose;
    if (p.has("hide")) pose.hide = strings(p.at("hide"));
    // Each list is held in a local: iterating a temporary's JSON would outlive it.
    if (p.has("offsets")) {
        SceneData offsets = p.at("offsets");
        for (auto& [k, v] : offsets.json().items()) pose.offsets[k] = offsets.at(k).vec2();
    }
    if (p.has("rotations")) {
        SceneData rotations = p.at("rotations");
        for (auto& [k, v] : rotations.json().items()) pose.rotations[k] = rotations.at(k).number();
    }
    if (p.has("animation")) {
        SceneData a = p.at("animation");
        // An animation must give cycleSeconds, while bob and swing may be left out.
        pose.cycleSeconds = a.number("cycleSeconds");
        if (a.has("bob")) pose.bob = a.number("bob");
        if (a.has("swing")) {
            SceneData swing = a.at("swing");
            for (auto& [k, v] : swing.json().items()) {
                SceneData s = swing.at(k);
                // A swing needs two numbers; a shorter list fails at the missing index.
                pose.swing[k] = {s.at(0).number(), s.at(1).number()};
            }
        }
    }
    return pose;
}

// The keys become the names that play() is given, such as "walk" or "barber_idle", so renaming a
// pose in the rig means renaming it in the templates too.
std::map<std::string, PersonPose::Pose> readPoses(const SceneData& rig) {
    std::map<std::string, PersonPose::Pose> poses;
    SceneData poseList = rig.at("poses");
    for (auto& [name, v] : poseList.json().items()) poses[name] = readPose(poseList.at(name));
    return poses;
}

// One entry of the rig's parts. The parent is kept as a name, because its object exists only once
// buildParts has reached it; pivot and order mean something only when drawn is true.
struct Part {
    std::string name, parent;
    Vec2 position, pivot;
    int order = 0;
    bool drawn = false;
    float scale = 1;
};

std::vector<Part> readParts(const SceneData& rig) {
    std::vector<Part> parts;
    SceneData ps = rig.at("parts");
    for (auto& [name, v] : ps.json().items()) {
        SceneData p = ps.at(name);
        Part part;
        part.name = name;
        part.parent = p.string("parent");
        part.position = p.at("position").vec2();
        // Having a pivot is what makes a part drawn. One without it becomes a bare transform that
        // other parts can hang from, and its order is not read; one with it must give an order as
        // well.
        part.drawn = p.has("pivot");
        if (part.drawn) {
            part.pivot = p.at("pivot").vec2();
            part.order = p.at("order").integer();
        }
        if (p.has("scale")) part.scale = p.number("scale");
        parts.push_back(part);
    }
    return parts;
}

// The person's parts as scene objects under `root`, parents first; drawn parts get a sprite
// renderer. Every part is handed to the pose.
struct BuiltParts {
    // Holds every built part, including the extra "eyes_closed" that is not an entry of its own in
    // the part list.
    std::map<std::string, SceneObject*> made;
    // Holds the drawn parts only, so a name can be in made and absent here.
    std::map<std::string, SpriteRenderer*> renderers;

    // Gives the part its picture; a rig without that part is left as it is.
    void dress(const std::string& part, const std::string& file) {
        if (auto it = renderers.find(part); it != renderers.end()) it->second->sprite = file;
    }
};

// Creates the objects in repeated passes over the list and registers each with the pose as it
// goes. The maps store plain pointers to objects that belong to the scene.
BuiltParts buildParts(SceneObject& root, const std::vector<Part>& parts, PersonPose& pose) {
    BuiltParts out;
    Scene& scene = root.scene();
    auto build = [&](const Part& p, const std::string& name) {
        // "root" is a reserved parent name for the person's own object. Any other parent is
        // already in made, since the loop below holds a part back until then.
        SceneObject* parent = p.parent == "root" ? &root : out.made.at(p.parent);
        SceneObject& o = scene.createObject(name, parent);
        o.transform.localPosition = {p.position.x, p.position.y, 0};
        if (p.scale != 1) o.transform.localScale = {p.scale, p.scale, 1};
        out.made[name] = &o;
        pose.parts[name] = &o;
        // The rest position is the rig's own placement, recorded before any pose has moved the
        // part.
        pose.restPositions[name] = o.transform.localPosition;
        if (p.drawn) {
            auto& sr = o.addComponent<SpriteRenderer>();
            sr.pivot = p.pivot;
            sr.orderInLayer = p.order;
            sr.pixelsPerUnit = 100;
            out.renderers[name] = &sr;
        }
    };
    // Parents first: the rig lists its parts in no particular order.
    std::vector<bool> built(parts.size(), false);
    // Each pass builds the parts whose parent exists. If "arm_front" hangs from "torso" and comes
    // before it, pass 0 skips the arm and builds the torso, and pass 1 builds the arm. The pass
    // limit ends the loop even when two parts name each other as parent and done can never reach
    // the total.
    for (size_t done = 0, pass = 0; done < parts.size() && pass <= parts.size(); ++pass)
        for (size_t i = 0; i < parts.size(); ++i) {
            const Part& p = parts[i];
            if (built[i] || (p.parent != "root" && !out.made.count(p.parent))) continue;
            build(p, p.name);
            // The closed eyes are a second object with the same parent, place, pivot and order as
            // the open ones, so switching between the two does not shift the face.
            if (p.name == "eyes") build(p, "eyes_closed");
            built[i] = true;
            ++done;
        }
    return out;
}

// Catches a misspelt parent while the rig is being read and names the faulty entry. Without this
// check buildParts would keep skipping the part, and it would be missing from the figure with no
// message.
void checkParents(const SceneData& rig, const std::vector<Part>& parts) {
    for (auto& p : parts) {
        bool found = p.parent == "root";
        for (auto& q : parts) found |= q.name == p.parent;
        if (!found) rig.at("parts").at(p.name).fail("has the parent \"" + p.parent + "\", which is no part");
    }
}

}  // namespace

namespace {

// What a customer is drawn from, read once from the rig; the template itself only builds.
struct CustomerLooks {
    std::vector<Part> parts;
    std::map<std::string, PersonPose::Pose> poses;
    // Brows, mouths and moods are indexed by mood from 0, the angriest, to 3, the happiest; the
    // other lists are choices handed to the creator.
    std::vector<std::string> heads, handsFront, handsBack, noses, ears, moustaches, brows, mouths, moods;
    std::string eyesOpen, eyesClosed, cape, shadow, hairSmall, hairMedium, hairLarge;
    std::map<std::string, std::vector<std::string>> clothes;  // by clothing part, one picture per set
    // Pieces drawn at a fixed step above another piece: the cape over the clothes, the hair
    // over the head.
    struct Follower {
        std::string part, follows;
        int amount;
    };
    // Checked by readFollowers, so both names of each entry belong to drawn parts.
    std::vector<Follower> followers;
    int sets = 1;
};

// Both the follower and the part it follows must be drawn, because dressCustomer links the one to
// the other's sprite renderer. A part that is only a transform has none, so it is refused here
// with the entry's path.
std::vector<CustomerLooks::Follower> readFollowers(const SceneData& rig, const std::vector<Part>& parts) {
    std::vector<CustomerLooks::Follower> followers;
    SceneData fol = rig.at("customer").at("sortingFollowers");
    for (auto& [part, v] : fol.json().items()) {
        CustomerLooks::Follower f{part, fol.at(part).string("follows"), fol.at(part).at("amount").integer()};
        bool found = false, foundFollowed = false;
        for (auto& p : parts) {
            found |= p.name == f.part && p.drawn;
            foundFollowed |= p.name == f.follows && p.drawn;
        }
        if (!found || !foundFollowed) fol.at(part).fail("names a part that is not drawn");
        followers.push_back(f);
    }
    return followers;
}

// Reads the parts first, since the followers are checked against them. Nearly everything here is
// required: at() and string() throw on a missing key, so a rig that lacks one picture list yields
// no template at all.
CustomerLooks readCustomerLooks(const SceneData& rig) {
    CustomerLooks l;
    l.parts = readParts(rig);
    l.poses = readPoses(rig);
    SceneData c = rig.at("customer").at("sprites");
    l.heads = strings(c.at("head_base"));
    l.handsFront = strings(c.at("hand_front"));
    l.handsBack = strings(c.at("hand_back"));
    l.noses = strings(c.at("nose"));
    l.ears = strings(c.at("ear"));
    l.moustaches = strings(c.at("moustache"));
    l.eyesOpen = c.at("eyes").string("open");
    l.eyesClosed = c.at("eyes").string("closed");
    l.brows = strings(c.at("brows"));
    l.mouths = strings(c.at("mouth"));
    l.moods = strings(c.at("mood_icon"));
    // These names serve both as keys of the sprite section and as part names, which is how
    // addCreator later finds the object for each list.
    for (const char* piece : {"torso", "arm_front", "arm_back", "leg_front", "leg_back", "legs_sit", "legs_sit_barber"})
        l.clothes[piece] = strings(c.at(piece));
    l.cape = c.string("cape");
    l.shadow = c.string("shadow");
    l.followers = readFollowers(rig, l.parts);
    SceneData hs = c.at("hair_start");
    l.hairSmall = hs.string("Small");
    l.hairMedium = hs.string("Medium");
    l.hairLarge = hs.string("Large");
    l.sets = rig.at("customer").at("sets").integer();
    // dressCustomer and addEmotions read indexes 0 to 3 of these lists without checking, so fewer
    // than four entries must stop here. Entries after the fourth are not used.
    if (l.mouths.size() < 4 || l.moods.size() < 4 || l.brows.size() < 4)
        rig.at("customer").fail("needs four mouths, brows and mood icons, angriest first");
    checkParents(rig, l.parts);
    return l;
}

// The pictures every customer starts with, the parts shown only now and then hidden, and the
// pieces that keep their step above another.
void dressCustomer(const CustomerLooks& l, BuiltParts& b) {
    b.dress("shadow", l.shadow);
    b.dress("eyes", l.eyesOpen);
    b.dress("eyes_closed", l.eyesClosed);
    b.dress("cape", l.cape);
    // The moustache list may be empty, so its first entry is taken only when there is one.
    b.dress("moustache", l.moustaches.empty() ? "" : l.moustaches[0]);
    // Index 3 is the happiest mood; mouth, brows and icon start on the same level so that the face
    // agrees with the icon.
    b.dress("mouth", l.mouths[3]);
    b.dress("brows", l.brows[3]);
    b.dress("mood_icon", l.moods[3]);
    b.dress("hair", l.hairSmall);
    // The count check matters: indexing made with an absent name would insert a null pointer and
    // then call through it. With "eyes_closed" off, a new customer starts with open eyes.
    for (const char* hidden : {"tool", "tool_back", "beard", "eyes_closed"})
        if (b.made.count(hidden)) b.made[hidden]->setActive(false);
    for (const CustomerLooks::Follower& f : l.followers) {
        // The component sits on the following piece and watches the renderer of the piece below
        // it, so the step holds when that piece's order changes.
        auto& follow = b.made[f.part]->addComponent<obj_sortingOrder>();
        follow.CusSpriteRenderer = b.renderers[f.follows];
        follow.amount = f.amount;
    }
}

// The creator that draws each customer's face, hands and set of clothes, which every clothing
// piece follows.
void addCreator(SceneObject& root, const CustomerLooks& l, BuiltParts& b) {
    // Must run after dressCustomer. Looking up an absent part with [] leaves its field null but
    // also inserts a null entry in the map, and a later dress() of that name would find the entry
    // and write through it.
    auto& creator = root.addComponent<customerCreator>();
    creator.baseHeads = l.heads;
    // The limits for heads, noses and ears come from the list sizes, so adding a picture to the
    // rig needs no change here. The number of clothing sets is the rig's own "sets" value instead.
    creator.maxHead = static_cast<int>(l.heads.size());
    creator.baseHead_spr = b.renderers["head_base"];
    creator.baseNoses = l.noses;
    creator.maxNose = static_cast<int>(l.noses.size());
    creator.baseNose_spr = b.renderers["nose"];
    creator.ears_sprs = l.ears;
    creator.maxEars = static_cast<int>(l.ears.size());
    creator.Ear_spr = b.renderers["ear"];
    creator.MAXSet = l.sets;
    creator.moostage_obj = b.made["moustache"];
    creator.hands_front = l.handsFront;
    creator.hands_back = l.handsBack;
    creator.handFront_spr = b.renderers["hand_front"];
    creator.handBack_spr = b.renderers["hand_back"];
    creator.smallHair = l.hairSmall;
    creator.mediumHair = l.hairMedium;
    creator.largeHair = l.hairLarge;
    // A rig may leave out a clothing part even though its pictures are listed; that list is then
    // ignored. The others all point at one creator, which keeps the pieces of an outfit on the
    // same set.
    for (auto& [piece, files] : l.clothes)
        if (b.made.count(piece)) {
            auto& cc = b.made[piece]->addComponent<ClothChooser>();
            cc.creator = &creator;
            cc.sprites = files;
        }
}

// The mood shown by the icon, the mouth and the brows, angriest first, and the blinking eyes.
void addEmotions(SceneObject& root, const CustomerLooks& l, BuiltParts& b) {
    // Levels 1 to 4 take indexes 0 to 3 from each list, so LVL4_Happy gets the pictures that
    // dressCustomer starts with.
    auto& emotions = root.addComponent<CustomerEmotions>();
    emotions.Emotion_spr = b.renderers["mood_icon"];
    emotions.mouth_spr = b.renderers["mouth"];
    emotions.brows_spr = b.renderers["brows"];
    emotions.LVL1_Angry_spr = l.moods[0];
    emotions.LVL2_NotHappy_spr = l.moods[1];
    emotions.LVL3_Smiley_spr = l.moods[2];
    emotions.LVL4_Happy_spr = l.moods[3];
    emotions.LVL1_Angry_Mouth_spr = l.mouths[0];
    emotions.LVL2_NotHappy_Mouth_spr = l.mouths[1];
    emotions.LVL3_Smiley_Mouth_spr = l.mouths[2];
    emotions.LVL4_Happy_Mouth_spr = l.mouths[3];
    emotions.brows_sprs = {l.brows[0], l.brows[1], l.brows[2], l.brows[3]};
    // The open and closed eyes are passed as objects, not pictures, because a blink swaps which of
    // the two is active.
    emotions.blink_obj = b.made["eyes_closed"];
    emotions.eyesOpen_obj = b.made["eyes"];
}

// "walk" and "idle": walking on the standing legs, or sitting on the chair reached.
Animator& addWalkAndIdle(SceneObject& root) {
    // Both states find the PersonPose on the object they are given when they run, so "idle" plays
    // whatever idlePose holds at that moment and not the value from when the customer was built.
    auto& anim = root.addComponent<Animator>();
    anim.addState("walk", {1, true, [](SceneObject& o, float) {
                               if (auto* p = o.getComponent<PersonPose>()) p->play("walk");
                           }, "", false});
    anim.addState("idle", {1, true, [](SceneObject& o, float) {
                               if (auto* p = o.getComponent<PersonPose>()) p->play(p->idlePose);
                           }, "", false});
    anim.addTransition("*", "walk", "walk");
    anim.addTransition("*", "idle", "idle");
    return anim;
}

}  // namespace

// The looks are copied into the returned function, so the rig may go away once this returns. The
// routes are held only as a pointer, and each customer's movement keeps that same pointer.
Scene::Template customerTemplate(const SceneData& rig, float worldScale, const CustomerRoutes* routes) {
    CustomerLooks looks = readCustomerLooks(rig);
    return [looks, worldScale, routes](SceneObject& root) {
        // Only the root is scaled; the parts inherit it, so their positions stay in the rig's own
        // units.
        root.transform.localScale = {worldScale, worldScale, 1};
        auto& group = root.addComponent<SortingGroup>();
        group.sortingLayer = "outSide";
        group.orderInLayer = 4;
        group.sortByY = true;
        auto& pose = root.addComponent<PersonPose>();
        pose.poses = looks.poses;
        pose.managedElsewhere = {"cape", "tool", "tool_back", "moustache", "eyes", "eyes_closed", "beard"};

        // The pose must exist before this call, which fills its parts and rest positions. The
        // later steps need the finished maps, and the hair and emotion components take their
        // pointers from them.
        BuiltParts built = buildParts(root, looks.parts, pose);
        dressCustomer(looks, built);
        addCreator(root, looks, built);
        auto& movement = root.addComponent<CustomerMovement>();
        movement.routes = routes;
        auto& behaviour = root.addComponent<Customerbehavior>();
        behaviour.cape_OBJ = built.made["cape"];
        behaviour.BaseHair = built.renderers["hair"];
        addEmotions(root, looks, built);
        auto& hair = root.addComponent<CustomerHairStyle>();
        hair.customer = &behaviour;
        hair.BaseHair = built.renderers["hair"];
        // The Animator is added after the pose its states will look for, and the behaviour drives
        // walking and sitting through this pointer.
        behaviour.Animation = &addWalkAndIdle(root);
        pose.play("walk");
    };
}

}  // namespace tw

namespace tw {

namespace {

// What a barber is drawn from, read once from the rig; the template itself only builds.
struct BarberLooks {
    std::vector<Part> parts;
    std::map<std::string, PersonPose::Pose> poses;
    // Holds only the parts this barber has a picture for. Whether "beard" is among them decides if
    // the beard is shown.
    std::map<std::string, std::string> files;  // by part, the barber's own pictures
    std::string eyesOpen, eyesClosed, happyMouth, focusedMouth, mainTool, mainToolName, secondTool, shadow;
    float figureScale = 1;
    // Pictures and grips cover all tools of the rig, not just this barber's two, so the hand can
    // hold any of them by name.
    std::vector<std::pair<std::string, std::string>> toolPictures;
    std::vector<std::pair<std::string, barberAnimation::Grip>> toolGrips;
    // Copied from the rig's "tool_back" part, so the held tool is drawn at that part's place in
    // the stack.
    int heldToolOrder = 0;
};

// Combines the shared parts, poses and tools with the section under the barber's name; an unknown
// name fails at "barbers." followed by that name.
BarberLooks readBarberLooks(const SceneData& rig, const std::string& name) {
    BarberLooks l;
    l.parts = readParts(rig);
    checkParents(rig, l.parts);
    l.poses = readPoses(rig);
    SceneData b = rig.at("barbers").at(name);
    SceneData sprites = b.at("sprites");
    for (auto& [part, v] : sprites.json().items()) l.files[part] = sprites.string(part);
    l.eyesOpen = b.at("eyes").string("open");
    l.eyesClosed = b.at("eyes").string("closed");
    l.happyMouth = b.at("mouth").string("happy");
    l.focusedMouth = b.at("mouth").string("focused");
    l.figureScale = b.number("scale");
    SceneData tools = rig.at("tools");
    // The barber's section names its tools, and the picture is found by that name in the shared
    // tool list, so a tool missing from the list fails here.
    l.mainTool = tools.at(b.at("tools").string("main")).string("sprite");
    l.secondTool = tools.at(b.at("tools").string("second")).string("sprite");
    l.shadow = rig.at("customer").at("sprites").string("shadow");
    for (auto& [tool, v] : tools.json().items()) {
        SceneData t = tools.at(tool);
        l.toolPictures.emplace_back(tool, t.string("sprite"));
        Vec2 at = t.at("inHandPosition").vec2();
        // A grip is the tool's position in the hand with depth 0, then its rotation and scale.
        l.toolGrips.push_back({tool, {{at.x, at.y, 0}, t.number("inHandRotation"), t.number("inHandScale")}});
    }
    l.mainToolName = b.at("tools").string("main");
    l.heldToolOrder = rig.at("parts").at("tool_back").at("order").integer();
    return l;
}

// The barber's own pictures, the held tool under the hand and the parts a barber never shows;
// returns the held tool's renderer.
SpriteRenderer& dressBarber(SceneObject& root, const BarberLooks& l, BuiltParts& b, PersonPose& pose) {
    // The barber's own pictures go on first; the shadow, eyes, mouth and tool set below replace
    // them if the section names those parts too.
    for (auto& [part, file] : l.files) b.dress(part, file);
    b.dress("shadow", l.shadow);
    b.dress("eyes", l.eyesOpen);
    b.dress("eyes_closed", l.eyesClosed);
    b.dress("mouth", l.happyMouth);
    b.dress("tool", l.secondTool);
    // The main tool's picture hangs under the hand's pivot, where each tool's grip puts it;
    // the pose moves the hand and leaves the grip alone.
    SceneObject& held = root.scene().createObject("held_tool", b.made.at("tool_back"));
    auto& heldTool = held.addComponent<SpriteRenderer>();
    heldTool.pivot = {0.5f, 0.5f};
    heldTool.orderInLayer = l.heldToolOrder;
    heldTool.pixelsPerUnit = 100;
    // Barbers share the customers' part list, so the pieces that only customers use are built as
    // well and switched off here. A rig without one of them is accepted.
    for (const char* unused : {"moustache", "mood_icon", "brows", "cape", "legs_sit", "legs_sit_barber", "eyes_closed"})
        if (b.made.count(unused)) b.made[unused]->setActive(false);
    // A barber with no beard picture has the beard hidden and its name put on the pose's
    // managedElsewhere list; one with a picture keeps it active and off the list.
    if (!l.files.count("beard") && b.made.count("beard")) b.made["beard"]->setActive(false);
    pose.managedElsewhere.push_back("mood_icon");
    pose.managedElsewhere.push_back("brows");
    if (!l.files.count("beard")) pose.managedElsewhere.push_back("beard");
    return heldTool;
}

// The body's turns and poses, with the mouth to match and the tool in the hand.
barberAnimation& addBarberAnimation(SceneObject& root, const BarberLooks& l, BuiltParts& b, PersonPose& pose,
                                    SpriteRenderer& heldTool) {
    // Takes the renderer made by dressBarber, so it must run after it. The pose, mouth and held
    // tool are kept as pointers, and the tool lists are copied. holdTool gets only a name, so
    // pictures, grips and renderer are set before it is called.
    auto& anim = root.addComponent<barberAnimation>();
    anim.anime = &pose;
    anim.mouth = b.renderers.count("mouth") ? b.renderers["mouth"] : nullptr;
    anim.happyMouth = l.happyMouth;
    anim.focusedMouth = l.focusedMouth;
    anim.handTool = &heldTool;
    anim.restingTool = l.mainTool;
    anim.restingToolName = l.mainToolName;
    anim.toolPictures = l.toolPictures;
    anim.toolGrips = l.toolGrips;
    // Between steps the hand holds the barber's own tool, at its grip.
    anim.holdTool(l.mainToolName);
    return anim;
}

}  // namespace

// Works like customerTemplate, but the name and id are fixed in the returned function, so each
// barber needs a template of its own.
Scene::Template barberTemplate(const SceneData& rig, float worldScale, const std::string& name, int barberId) {
    BarberLooks looks = readBarberLooks(rig, name);
    return [looks, worldScale, name, barberId](SceneObject& root) {
        // The barber's scale multiplies the world's: a world scale of 0.5 and a figure scale of
        // 1.2 give 0.6.
        float s = worldScale * looks.figureScale;
        root.transform.localScale = {s, s, 1};
        auto& group = root.addComponent<SortingGroup>();
        group.sortingLayer = "Default";
        group.orderInLayer = 5;
        group.sortByY = true;
        auto& pose = root.addComponent<PersonPose>();
        pose.poses = looks.poses;
        // Assigned before dressBarber, which appends to this list; assigning it afterwards would
        // drop the appended names.
        pose.managedElsewhere = {"eyes", "eyes_closed", "moustache", "hair_start"};
        BuiltParts built = buildParts(root, looks.parts, pose);
        SpriteRenderer& heldTool = dressBarber(root, looks, built, pose);
        auto& character = root.addComponent<BarberChar>();
        character.BarberName = name;
        character.Barber_id = barberId;
        // Takes no arguments, so the name and id are set before it runs.
        character.nameKeys();
        character.char_Anime = &addBarberAnimation(root, looks, built, pose, heldTool);
        character.SG = &group;
        auto& blink = root.addComponent<barberChar_Blink>();
        // Both pointers are null in a rig without eyes, since "eyes_closed" is built along with
        // "eyes".
        blink.eyesOpen = built.made.count("eyes") ? built.made["eyes"] : nullptr;
        blink.eyesClosed = built.made.count("eyes_closed") ? built.made["eyes_closed"] : nullptr;
        pose.play("barber_idle");
    };
}

}  // namespace tw
