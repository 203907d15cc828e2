#pragma once
// Walks a customer along the hand-placed routes of the shop: door to each waiting chair, each
// waiting chair out again (storming out), each waiting chair to each barber chair, and each
// barber chair to the exit. Each route performs fixed actions at given waypoint indices.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class Customerbehavior;
class GameManager;

// The 28 routes' waypoints, by field name ("waypoints_WC1", "waypoints_WC3_to_BarStool2", ...).
using CustomerRoutes = std::map<std::string, std::vector<Vec3>>;

class CustomerMovement : public Component {
public:
    static inline const std::string LAYER_outside = "outSide";
    static inline const std::string LAYER_inside = "Default";

    const CustomerRoutes* routes = nullptr;  // shared by all customers
    float moveSpeed = 1;
    int waypointIndex = 0;
    Customerbehavior* customer = nullptr;
    GameManager* GM = nullptr;

    // Ready to walk: outside, at the start of a route.
    void StartUP();
    // One frame of each kind of route; the chair numbers pick the route.
    void Move_WC(int waitChair);
    void StormOut_WC(int waitChair);
    void Move_WC_to_BarStool(int waitChair, int barberChair);
    void Move_BarStool_to_exit(int barberChair);

    void Move_WC1() { Move_WC(1); }
    void Move_WC2() { Move_WC(2); }
    void Move_WC3() { Move_WC(3); }
    void Move_WC4() { Move_WC(4); }
    void Move_WC5() { Move_WC(5); }
    void StormOut_WC1() { StormOut_WC(1); }
    void StormOut_WC2() { StormOut_WC(2); }
    void StormOut_WC3() { StormOut_WC(3); }
    void StormOut_WC4() { StormOut_WC(4); }
    void StormOut_WC5() { StormOut_WC(5); }
    void Move_BarStool1_to_exit() { Move_BarStool_to_exit(1); }
    void Move_BarStool2_to_exit() { Move_BarStool_to_exit(2); }
    void Move_BarStool3_to_exit() { Move_BarStool_to_exit(3); }

    // Each route's name, its arrival index and the waypoint count it needs.
    struct RouteInfo {
        std::string name;
        int arrival;
    };
    static std::vector<RouteInfo> allRoutes();
    // The drawing layer the customer is on: outside the shop or inside it.
    const std::string& layer() const { return layer_; }

private:
    enum class Act { FaceRight, FaceLeft, OpenDoors, Indoor, Outdoor, AtWaitingChair, StormStart,
                     LeaveWaitChair, AtBS1, AtBS2, AtBS3, ResetStation1, ResetStation2, ResetStation3,
                     DestroyCustomer };
    struct Step {
        int index;
        std::vector<Act> acts;
    };
    struct Route {
        std::string name;
        int arrival;
        int guardBarber;         // 1..3: walked only while moving to that barber chair; 0: always
        bool faceLeftEachFrame;  // the routes from waiting chair 1 keep the customer facing left
        std::vector<Step> steps;
    };
    // Every route, one row each.
    static const std::vector<Route>& table();
    // The route of that name, or none.
    static const Route* find(std::string_view name);
    // The route whose name `format` makes of the chairs' numbers, built on the stack: a
    // walking customer looks his route up every frame.
    static const Route* findNumbered(const char* format, int first, int second = 0);
    // Walks the customer on along the route, while his state is the one the route is for.
    void walkRoute(const Route& r);
    // Does what a route asks at one of its waypoints.
    void perform(Act a);
    void setLayer(const std::string& layer);
    std::string layer_ = LAYER_outside;
};

}  // namespace tw
