// The modes that the host session runs in.
#pragma once

// Whether the host runs without a user, from a program.
bool TROV_in_batch();

// Whether the product-data-management system holds the parts, and not the file system.
bool RTENV_ask_kxmanager_active();

// Next-generation routing is on when either of its two data modes is: 5HX, or assemblies.
bool RTENV_is_next_gen_routing_enabled();
bool RTENV_is_5hx_routing_enabled();
// For mechanical or for electrical routing.
bool RTENV_is_next_gen_assemblies_routing_enabled();
bool RTENV_is_next_gen_assemblies_routing_mechanical_enabled();
bool RTENV_is_next_gen_assemblies_routing_electrical_enabled();
