/*
 * Moves a customer one step per call along a named list of waypoints and fires the actions tied to
 * the index reached. The public movers turn chair numbers into a route name, findNumbered() looks
 * it up in table(), and walkRoute() takes the step and hands each due action to perform(), which
 * calls back into the customer, the doors or the barber's station. Progress is kept in
 * waypointIndex, shared by all routes, so it has to be 0 before a new route begins.
 */
#include "customers/CustomerMovement.h"

#include <cstdio>

#include "barbers/Barber.h"
#include "customers/Customerbehavior.h"
#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "shop/BarberChairManager.h"

namespace tw {

using A = CustomerMovement;

// Built once on first use and never changed afterwards, so the Route pointers that find() returns
// stay valid. Steps are in ascending index order with the arrival step last: an arrival action may
// set waypointIndex back to 0, and no later step is left to match it in the same pass.
const std::vector<CustomerMovement::Route>& CustomerMovement::table() {
    using enum Act;
    static const std::vector<Route> kRoutes = [] {
        std::vector<Route> r;
        // Door to waiting chair.
        std::vector<Step> wc12 = {{0, {FaceRight}}, {1, {OpenDoors, FaceLeft}}, {2, {Indoor}}, {3, {FaceRight}},
                                  {7, {AtWaitingChair, FaceLeft}}};
        std::vector<Step> wc34 = {{0, {FaceRight}}, {1, {OpenDoors, FaceLeft}}, {2, {Indoor}}, {4, {FaceRight}},
                                  {8, {AtWaitingChair, FaceLeft}}};
        // Chair 5 turns right at index 4 like chairs 3 and 4, but arrives at 7 like chairs 1 and
        // 2, so it needs its own list.
        std::vector<Step> wc5 = {{0, {FaceRight}}, {1, {OpenDoors, FaceLeft}}, {2, {Indoor}}, {4, {FaceRight}},
                                 {7, {AtWaitingChair, FaceLeft}}};
        r.push_back({"waypoints_WC1", 7, 0, false, wc12});
        r.push_back({"waypoints_WC2", 7, 0, false, wc12});
        r.push_back({"waypoints_WC3", 8, 0, false, wc34});
        r.push_back({"waypoints_WC4", 8, 0, false, wc34});
        r.push_back({"waypoints_WC5", 7, 0, false, wc5});
        // Storming out.
        std::vector<Step> so12 = {{0, {StormStart}}, {3, {FaceRight, OpenDoors}}, {4, {Outdoor}}, {5, {FaceLeft}},
                                  {6, {LeaveWaitChair}}};
        std::vector<Step> so34 = {{0, {StormStart}}, {3, {FaceRight}}, {4, {OpenDoors}}, {5, {Outdoor}},
                                  {6, {FaceLeft}}, {7, {LeaveWaitChair}}};
        std::vector<Step> so5 = {{0, {StormStart}}, {2, {FaceRight}}, {3, {OpenDoors}}, {4, {Outdoor}},
                                 {5, {FaceLeft}}, {6, {LeaveWaitChair}}};
        r.push_back({"waypoints_StormOutWC1", 6, 0, false, so12});
        r.push_back({"waypoints_StormOutWC2", 6, 0, false, so12});
        r.push_back({"waypoints_StormOutWC3", 7, 0, false, so34});
        r.push_back({"waypoints_StormOutWC4", 7, 0, false, so34});
        r.push_back({"waypoints_StormOutWC5", 6, 0, false, so5});
        // Waiting chair to barber chair: the arrival index of each pair.
        const int arrivals[5][3] = {{5, 6, 7}, {4, 6, 6}, {5, 5, 5}, {5, 5, 6}, {5, 4, 5}};
        for (int wc = 1; wc <= 5; ++wc)
            for (int bs = 1; bs <= 3; ++bs) {
                // Rows are waiting chairs, columns are barber chairs. Waiting chair 2 to barber
                // chair 3 reads arrivals[1][2] = 6, so that route fires AtBS3 at index 6 and has
                // guardBarber 3.
                int a = arrivals[wc - 1][bs - 1];
                Act at = bs == 1 ? AtBS1 : bs == 2 ? AtBS2 : AtBS3;
                r.push_back({"waypoints_WC" + std::to_string(wc) + "_to_BarStool" + std::to_string(bs), a, bs,
                             wc == 1, {{a, {at}}}});
            }
        // Barber chair to the exit; chair 1's route is one step shorter.
        r.push_back({"waypoints_BarStool1_to_exit", 6, 0, false,
                     {{0, {FaceRight, ResetStation1}}, {3, {OpenDoors}}, {4, {Outdoor}}, {5, {FaceLeft}},
                      {6, {DestroyCustomer}}}});
        r.push_back({"waypoints_BarStool2_to_exit", 7, 0, false,
                     {{0, {FaceRight, ResetStation2}}, {4, {OpenDoors}}, {5, {Outdoor}}, {6, {FaceLeft}},
                      {7, {DestroyCustomer}}}});
        r.push_back({"waypoints_BarStool3_to_exit", 7, 0, false,
                     {{0, {FaceRight, ResetStation3}}, {4, {OpenDoors}}, {5, {Outdoor}}, {6, {FaceLeft}},
                      {7, {DestroyCustomer}}}});
        return r;
    }();
    return kRoutes;
}

std::vector<CustomerMovement::RouteInfo> CustomerMovement::allRoutes() {
    std::vector<RouteInfo> out;
    for (auto& r : table()) out.push_back({r.name, r.arrival});
    return out;
}

const CustomerMovement::Route* CustomerMovement::find(std::string_view name) {
    for (auto& r : table())
        if (r.name == name) return &r;
    return nullptr;
}

// A format with a single %d still receives `second`, which snprintf ignores. A chair number
// without a route, such as 0, makes a name find() does not know, so the result is null and the
// customer stays put.
const CustomerMovement::Route* CustomerMovement::findNumbered(const char* format, int first, int second) {
    char name[64];
    int n = std::snprintf(name, sizeof name, format, first, second);
    // snprintf returns the length it needed, so 64 or more means the name was cut short; a
    // negative value is an error.
    if (n < 0 || n >= static_cast<int>(sizeof name)) return nullptr;
    return find(std::string_view(name, static_cast<size_t>(n)));
}

// ResetChar() calls this for each visit, so a reused customer does not start with the index or
// layer of the last one.
void CustomerMovement::StartUP() {
    GM = GameManager::GET;
    customer = object().getComponent<Customerbehavior>();
    setLayer(LAYER_outside);
    waypointIndex = 0;
}

void CustomerMovement::setLayer(const std::string& layer) {
    layer_ = layer;
    if (auto* g = object().getComponent<SortingGroup>()) g->sortingLayer = layer;
}

void CustomerMovement::Move_WC(int wc) {
    if (const Route* r = findNumbered("waypoints_WC%d", wc)) walkRoute(*r);
}

void CustomerMovement::StormOut_WC(int wc) {
    if (const Route* r = findNumbered("waypoints_StormOutWC%d", wc)) walkRoute(*r);
}

void CustomerMovement::Move_WC_to_BarStool(int wc, int bs) {
    if (const Route* r = findNumbered("waypoints_WC%d_to_BarStool%d", wc, bs)) walkRoute(*r);
}

void CustomerMovement::Move_BarStool_to_exit(int bs) {
    if (const Route* r = findNumbered("waypoints_BarStool%d_to_exit", bs)) walkRoute(*r);
}

// One call is one frame: first the step, then the actions whose index equals waypointIndex. The
// index stays the same for the whole leg towards that waypoint, so its actions repeat every frame
// until the waypoint is reached and have to tolerate that.
void CustomerMovement::walkRoute(const Route& r) {
    if (!customer) customer = object().getComponent<Customerbehavior>();
    if (!customer || !routes) return;
    if (r.guardBarber != 0) {
        Whatishedoing want = r.guardBarber == 1   ? Whatishedoing::moveToBarber1
                             : r.guardBarber == 2 ? Whatishedoing::moveToBarber2
                                                  : Whatishedoing::moveToBarber3;
        if (customer->whatishedoing != want) return;
        if (r.faceLeftEachFrame) customer->TurnLeft();
    }
    auto it = routes->find(r.name);
    if (it == routes->end()) return;
    const std::vector<Vec3>& wps = it->second;
    // Index i means waypoint i is being approached. With seven waypoints, index 7 comes after
    // waypoints 0 to 6 are reached: there is no target left and movement stops, but the arrival
    // actions below still run.
    if (waypointIndex <= static_cast<int>(wps.size()) - 1) {
        Vec3 target = wps[static_cast<size_t>(waypointIndex)];
        target.z = 0;
        Vec3 pos = object().transform.localPosition;
        pos.z = 0;
        // At moveSpeed 6 and a frame of 0.02 s the step is 0.12 units. Both points have z set to
        // 0, so depth cannot keep the comparison below from matching.
        Vec3 next = moveTowards(pos, target, moveSpeed * Engine::get().time().deltaTime);
        object().transform.localPosition = next;
        if (next == target) waypointIndex += 1;
    }
    for (auto& s : r.steps)
        if (s.index == waypointIndex)
            for (Act a : s.acts) {
                perform(a);
                if (!object().activeSelf()) return;  // the visit ended with this action
            }
}

void CustomerMovement::perform(Act a) {
    // Fired at index 0 of the exit routes, so the station is reset as the customer sets off, not
    // when he reaches the door.
    auto resetStation = [](int n) {
        if (auto* m = BarberChairManager::GET)
            if (Barber* b = m->station(n)) {
                b->ResetBarber();
                b->isBarberBusy = false;
            }
    };
    switch (a) {
        case Act::FaceRight: customer->TurnRight(); break;
        case Act::FaceLeft: customer->TurnLeft(); break;
        case Act::OpenDoors: if (GM) GM->OpenBarberDoors(); break;
        case Act::Indoor: setLayer(LAYER_inside); break;
        case Act::Outdoor: setLayer(LAYER_outside); break;
        case Act::AtWaitingChair: customer->AtWaitingChair(); break;
        case Act::StormStart: customer->StormOutStart(); break;
        case Act::LeaveWaitChair:
            customer->LeaveWaitChair();
            // Balances the increment in ResetChar(). The exit routes need no such line here
            // because DestroyCustomer() does its own subtraction.
            if (GameManager::GET) GameManager::GET->TotalCustomersLeft -= 1;
            break;
        case Act::AtBS1: customer->AtBS1(); break;
        case Act::AtBS2: customer->AtBS2(); break;
        case Act::AtBS3: customer->AtBS3(); break;
        case Act::ResetStation1: resetStation(1); break;
        case Act::ResetStation2: resetStation(2); break;
        case Act::ResetStation3: resetStation(3); break;
        case Act::DestroyCustomer: customer->DestroyCustomer(); break;
    }
}

}  // namespace tw
